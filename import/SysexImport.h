#pragma once

#include "PatchItem.h"

#include <functional>

/** Turns dropped or chosen files and folders into patch rows.

    The window and the command line call the same importFiles(), so both list
    exactly the same rows; applying the result (appending the rows, setting the
    status line and the collection name) is the caller's business.
*/
namespace SysexImport
{

/** The collection name the window starts with; an import may replace it (see Result). */
inline constexpr const char* defaultCollectionName = "Untitled Collection";

/** True for an existing file, not a folder, whose extension is ".syx" in any letter case. */
bool isSyxFile (const juce::File& file);

/** The name of a row whose message holds no usable name: the file's name without
    extension, "_M" for a multi or "_" for a single, then the program number with at
    least two digits ("Bank_05", "Bank_M12", "Bank_100").
*/
juce::String fallbackName (const PatchItem& row);

/** The row's kind as the list shows it under the name: "Xpander Single", "Pellidor Multi", ... */
juce::String describeKind (const PatchItem& row);

/** The rows of one file whose bytes have been read: what importFiles() makes of each
    file. Nothing is read from disk; file only goes into the rows.
*/
juce::Array<PatchItem> scanFile (const juce::File& file, const void* data, size_t size);

/** Called before each collected file is read. */
using Progress = std::function<void (int fileIndex, int numFiles, const juce::File& file)>;

/** What one import made; nothing of it has been applied anywhere yet. */
struct Result
{
    enum class Outcome
    {
        noFiles,   ///< no .syx file among the entries
        noPatches, ///< files were read, but none held a patch
        added      ///< rows holds at least one row
    };

    Outcome outcome = Outcome::noFiles;

    /** The new rows: files in sorted path order, each file's patches in message order. */
    juce::Array<PatchItem> rows;

    /** The first of the sorted files, whether or not it held a patch; File() when none was found. */
    juce::File firstFile;

    /** The status line once the rows were appended to a list that now holds totalRows rows. */
    juce::String getStatusText (int totalRows) const;

    /** The collection name after this import. The first import into an empty list names
        a collection that still has the default name after the first sorted file; any
        other name, or a list that held rows already, is kept.
    */
    juce::String getCollectionName (const juce::String& currentName, bool listWasEmpty) const;
};

/** Imports files and folders.

    Folders contribute the files directly inside them named "*.syx" or "*.SYX" (not
    those of sub-folders); other entries are taken when isSyxFile() accepts them. Each
    path is read once. Every single patch (399 bytes) and multi patch (123 bytes from
    an Xpander, 243 from a Pellidor; longer ones are cut to that size) becomes a row
    holding the message byte for byte. Unreadable files and unknown messages are
    skipped silently. A single counts as a Pellidor single when its file also holds a
    Pellidor multi.
*/
Result importFiles (const juce::Array<juce::File>& entries, const Progress& progress = {});

} // namespace SysexImport
