/*
 * Converts SysEx files one after another and stores each resulting patch as an XML file in the
 * output folder. For every path, runPresets lets convertFile read and convert the bytes, prints
 * the report, and then passes the patches to writePresets. A file that fails is reported and makes
 * the exit status a failure, but the loop goes on with the next one.
 */
#include "PresetsCommand.h"

#include "TerminalText.h"

#include <conversion/SyxToXml.h>
#include <import/AtomicFileWriter.h>

namespace
{

// Splits the text before escaping, because escaping it whole would turn its line breaks into
// visible hex codes and join the lines.
void printLines (std::ostream& stream, const juce::String& text)
{
    for (const auto& line : juce::StringArray::fromLines (text))
        stream << escapeControlCharacters (line.toStdString()) << '\n';
}

/** Reads and converts one file; false with error set when it cannot be read or converted. */
bool convertFile (const juce::File& file, const juce::File& outDir, SyxToXml::Result& result, juce::String& error)
{
    if (!file.existsAsFile())
    {
        error = "file not found: " + file.getFullPathName();
        return false;
    }

    juce::MemoryBlock bytes;

    if (!file.loadFileAsData (bytes))
    {
        error = "could not read: " + file.getFullPathName();
        return false;
    }

    // The callback tells the converter which names are taken in outDir. Files are handled in
    // sequence, so presets stored for an earlier file are already seen when a later one is named.
    result = SyxToXml::convert (bytes.getData(), bytes.getSize(), file.getFileName(),
                                [&outDir] (const juce::String& candidate)
                                { return childNamed (outDir, candidate).exists(); });

    if (!result.ok)
    {
        error = result.error;
        return false;
    }

    return true;
}

/** Writes all presets of one file, or none of them. */
bool writePresets (const std::vector<SyxToXml::Patch>& patches, const juce::File& outDir, juce::String& error)
{
    std::vector<std::unique_ptr<AtomicFileWriter>> writers;

    for (const auto& patch : patches)
    {
        auto& writer =
            writers.emplace_back (std::make_unique<AtomicFileWriter> (childNamed (outDir, patch.name + ".xml")));
        auto* stream = writer->getStream();

        // Without a stream only the write is skipped; finishWriting below still decides whether to
        // go on, and getError supplies the reason.
        if (stream != nullptr)
            stream->write (patch.xml.data(), patch.xml.size());

        if (!writer->finishWriting())
        {
            error = "could not write " + writer->getTarget().getFullPathName() + ": " + writer->getError();
            return false;
        }
    }

    // Commits begin only after finishWriting has succeeded for every patch, so an error while
    // writing the contents returns before any target is committed. The vector keeps the writers
    // alive between the two loops.
    for (auto& writer : writers)
    {
        if (!writer->commit())
        {
            error = "could not write " + writer->getTarget().getFullPathName() + ": " + writer->getError();
            return false;
        }
    }

    return true;
}

} // namespace

juce::File childNamed (const juce::File& folder, const juce::String& name)
{
    // The name comes from a dump's file name: keep it from naming another folder.
    const auto safeName = name.replaceCharacter ('/', '_');
    return juce::File (folder.getFullPathName() + juce::File::getSeparatorString() + safeName);
}

int runPresets (const PresetsOptions& options, std::ostream& out, std::ostream& err)
{
    const auto& outDir = options.outDir;

    // Done once before the loop; if the folder cannot be made, no input file is read.
    if (!outDir.isDirectory() && !outDir.createDirectory())
    {
        printLines (err, "could not create the folder " + outDir.getFullPathName());
        return exitFailure;
    }

    bool allConverted = true;

    for (const auto& path : options.files)
    {
        SyxToXml::Result result;
        juce::String error;

        const auto converted = convertFile (resolvePath (path), outDir, result, error);

        // The report is printed for a failed conversion as well, ahead of the error.
        for (const auto& line : result.log)
            out << escapeControlCharacters (line) << '\n';

        // Flushed before err is used, so that a terminal showing both streams keeps the report
        // above its error.
        out.flush();

        if (!converted || !writePresets (result.patches, outDir, error))
        {
            printLines (err, path + ": " + error);
            allConverted = false;
        }
    }

    return allConverted ? exitSuccess : exitFailure;
}
