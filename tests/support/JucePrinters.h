#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

// How GoogleTest prints the framework's texts and files in a failure message
// (found by argument-dependent lookup).
namespace juce
{

inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << "{ ";

    for (const auto& text : texts)
        *stream << '"' << text.toStdString() << "\" ";

    *stream << '}';
}

inline void PrintTo (const File& file, std::ostream* stream)
{
    *stream << file.getFullPathName().toStdString();
}

} // namespace juce
