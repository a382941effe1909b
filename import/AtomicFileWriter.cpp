#include "AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
constexpr size_t writeBufferBytes = 32768;
}

AtomicFileWriter::AtomicFileWriter (const juce::File& targetFile)
    : target (targetFile)
{
    const auto folder = target.getParentDirectory();

    // A short name of its own, so a target name near the file system's limit
    // still leaves room for the temporary one.
    temporary = folder.getNonexistentChildFile (".pellidor-write", ".tmp", false);
    stream = std::make_unique<juce::FileOutputStream> (temporary, writeBufferBytes);

    if (stream->failedToOpen())
    {
        setError (stream->getStatus().getErrorMessage());
        stream.reset();
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    stream.reset();

    if (!committed)
        temporary.deleteFile();
}

bool AtomicFileWriter::setError (const juce::String& reason)
{
    error = reason.isNotEmpty() ? reason : juce::String ("write error");
    return false;
}

bool AtomicFileWriter::finishWriting()
{
    if (finished)
        return error.isEmpty();

    finished = true;

    if (stream == nullptr)
        return error.isNotEmpty() ? false : setError ("could not open a temporary file");

    stream->flush();
    const auto status = stream->getStatus();
    stream.reset();

    if (status.failed())
        return setError (status.getErrorMessage());

    return true;
}

bool AtomicFileWriter::commit()
{
    if (!finishWriting())
        return false;

    // rename() replaces an existing target in one step on POSIX systems, so a
    // reader sees either the old file or the new one, never a mixture.
    if (std::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        return setError (std::strerror (errno));

    committed = true;
    return true;
}
