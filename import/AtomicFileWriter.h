#pragma once

#include <juce_core/juce_core.h>

/** Writes a file completely or not at all.

    The bytes go to a temporary file beside the target; commit() checks that every
    write and the final flush succeeded, then replaces the target with one rename.
    Until then an existing target is untouched, and a writer destroyed without a
    successful commit removes its temporary file.
*/
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter (const juce::File& target);
    ~AtomicFileWriter();

    /** The stream to write to, or null when the temporary file could not be opened.

        Its writes may be made by code that drops their results (ValueTree::writeToStream,
        GZIPCompressorOutputStream): a failed write is remembered and reported by
        finishWriting() all the same.
    */
    juce::OutputStream* getStream() noexcept;

    /** Flushes and closes the temporary file; false (with getError()) if anything failed so far:
        a write, the flush, or a file left shorter than the data written.
    */
    bool finishWriting();

    /** Finishes writing if needed, then moves the temporary file over the target in one
        rename, which either replaces the target or leaves it as it was.
    */
    bool commit();

    /** Why the last step failed. */
    const juce::String& getError() const noexcept { return error; }

    const juce::File& getTarget() const noexcept { return target; }

private:
    class CheckedStream;

    bool setError (const juce::String& reason);

    juce::File target, temporary;
    std::unique_ptr<CheckedStream> stream;
    juce::String error;
    bool finished = false, committed = false;

    JUCE_DECLARE_NON_COPYABLE (AtomicFileWriter)
};
