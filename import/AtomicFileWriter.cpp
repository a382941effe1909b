#include "AtomicFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
constexpr size_t writeBufferBytes = 32768;
}

/** The temporary file's stream, remembering every failed write and how far the data reaches. */
class AtomicFileWriter::CheckedStream final : public juce::OutputStream
{
public:
    explicit CheckedStream (const juce::File& file)
        : output (file, writeBufferBytes)
    {
    }

    bool failedToOpen() const noexcept { return output.failedToOpen(); }
    const juce::Result& getStatus() const noexcept { return output.getStatus(); }
    bool allWritesSucceeded() const noexcept { return writesSucceeded; }
    juce::int64 getEndOfData() const noexcept { return endOfData; }

    bool write (const void* data, size_t numBytes) override
    {
        const auto written = output.write (data, numBytes);
        writesSucceeded = writesSucceeded && written;
        endOfData = juce::jmax (endOfData, output.getPosition());
        return written;
    }

    bool setPosition (juce::int64 newPosition) override
    {
        const auto moved = output.setPosition (newPosition);
        writesSucceeded = writesSucceeded && moved;
        return moved;
    }

    juce::int64 getPosition() override { return output.getPosition(); }
    void flush() override { output.flush(); }

private:
    juce::FileOutputStream output;
    bool writesSucceeded = true;
    juce::int64 endOfData = 0;
};

AtomicFileWriter::AtomicFileWriter (const juce::File& targetFile)
    : target (targetFile)
{
    const auto folder = target.getParentDirectory();

    // A short name of its own, so a target name near the file system's limit
    // still leaves room for the temporary one.
    temporary = folder.getNonexistentChildFile (".pellidor-write", ".tmp", false);
    stream = std::make_unique<CheckedStream> (temporary);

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

juce::OutputStream* AtomicFileWriter::getStream() noexcept
{
    return stream.get();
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
    const auto writesSucceeded = stream->allWritesSucceeded();
    const auto endOfData = stream->getEndOfData();
    stream.reset();

    if (status.failed())
        return setError (status.getErrorMessage());

    // A short write of the last buffer is reported by no status: only the size shows it.
    if (!writesSucceeded || temporary.getSize() != endOfData)
        return setError ("could not write all the data");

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
