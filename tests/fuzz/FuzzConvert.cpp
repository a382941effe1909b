// libFuzzer target: SyxToXml::convert on fuzzed bytes and a fuzzed file name.
// The first byte gives the name's length; the name's bytes follow, then the data.

#include <conversion/SyxToXml.h>

#include <cstdlib>

namespace
{

void require (bool condition)
{
    if (!condition)
        std::abort();
}

juce::String fileNameFrom (const uint8_t* bytes, size_t size)
{
    const auto* text = reinterpret_cast<const char*> (bytes);

    if (juce::CharPointer_UTF8::isValidString (text, (int) size))
        return juce::String::fromUTF8 (text, (int) size);

    juce::String latin1;

    for (size_t i = 0; i < size; ++i)
        latin1 += juce::String::charToString ((juce::juce_wchar) bytes[i]);

    return latin1;
}

/** The metadata element of a preset must parse: names reach it from outside. */
bool metadataParses (const std::string& xml)
{
    const auto end = xml.find ("<parameter_data>");

    if (end == std::string::npos)
        return false;

    const auto head = juce::String::fromUTF8 (xml.data(), (int) end) + "</patch>";
    return juce::XmlDocument::parse (head) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;

    const auto nameLength = std::min<size_t> (data[0] % 48, size - 1);
    const auto fileName = fileNameFrom (data + 1, nameLength);
    const auto* bytes = data + 1 + nameLength;
    const auto numBytes = size - 1 - nameLength;

    const auto result = SyxToXml::convert (numBytes > 0 ? bytes : nullptr, numBytes, fileName);

    require (result.ok == result.error.isEmpty());
    require (result.ok || result.patches.empty());

    for (const auto& patch : result.patches)
    {
        const auto n = patch.sysex.getSize();
        require (n == 399 || n == 123 || n == 243);
        require (!patch.xml.empty() && patch.xml.back() == '\n');
        require (metadataParses (patch.xml));
    }

    return 0;
}
