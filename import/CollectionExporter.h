#pragma once

#include "PatchItem.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <functional>
#include <string>

/** Packs the presets of the patch rows into one collection file.

    The file is one zlib stream of a "QUORRIN_COLLECTION" tree written with
    ValueTree::writeToStream: properties "name" and "instrument", then one "patch"
    child per row that could be paired with a preset, in row order. It runs on the
    conversion worker thread: Job is the thread's body, and Target is what receives
    the outcome on the message thread.
*/
namespace CollectionExporter
{

/** The extension a destination without one is given. */
inline constexpr const char* fileExtension = ".pellidorCol";

/** The outcome of one run. */
struct Result
{
    juce::String statusText; ///< for the status line: "Wrote ...", or why nothing was written
    bool written = false;    ///< true when the file was written
};

/** Called before each source file is read and converted. */
using Progress = std::function<void (int fileIndex, int numFiles, const juce::File& file)>;

/** The destination with fileExtension appended when its name has no extension. */
juce::File withDefaultExtension (const juce::File& destination);

/** Writes the collection of the rows' presets to the destination.

    Every source file is read and converted once. Each row is paired with the first
    preset of its own file that has the row's kind and exactly the row's message bytes;
    rows without such a preset are left out. The preset's metadata gets the row's name,
    the collection's name and the instrument.

    The file is written completely or not at all: the data goes to a temporary file in
    the destination's folder, which replaces the destination in one rename only when
    every write succeeded. An existing destination is otherwise left untouched.

    The presets of each file are read into their tree bytes on all cores as soon as
    the file is converted (writePresetTreeDirectly(), or writePresetTree() for a
    document it refuses); one stream then compresses them in row order. The bytes are
    those of building the whole tree and writing it with ValueTree::writeToStream.

    @param rows            the rows in list order
    @param collectionName  the collection's name, trimmed by the caller
    @param destination     the file chosen; see withDefaultExtension()
*/
Result exportCollection (const juce::Array<PatchItem>& rows, const juce::String& collectionName,
                         const juce::File& destination, const Progress& progress = {});

/** Writes the "patch" tree of one preset as the collection holds it, in the bytes of
    ValueTree::writeToStream.

    The tree is the one ValueTree::fromXml makes of the document as juce::XmlDocument
    reads it (empty text ignored), after the root's first "metadata" child was given
    the row's name, the collection's name and the instrument (XmlElement::setAttribute:
    an attribute keeps its place, a missing one is added at the end).

    @returns false, writing nothing, when the document gives no tree: it does not
             parse, or its root is not a "patch" element (in any letter case); the
             row is then left out of the collection
*/
bool writePresetTree (juce::OutputStream& out, const std::string& xml, const juce::String& rowName,
                      const juce::String& collectionName);

/** The same bytes as writePresetTree(), read straight from the text without building
    the document or the tree: how exportCollection() writes the documents the
    renderer makes.

    It reads elements, attributes in either quotes, white space between elements, an
    XML declaration, the five named entities, the references of tab, line feed and
    carriage return, and UTF-8 text. Anything else that juce::XmlDocument might read
    in its own way (comments, CDATA, text content, other references, names outside
    ASCII, invalid UTF-8, ...) is refused.

    @returns false, writing nothing, for a document it refuses; writePresetTree()
             reads that one
*/
bool writePresetTreeDirectly (juce::OutputStream& out, const std::string& xml, const juce::String& rowName,
                              const juce::String& collectionName);

/** Receives the outcome of a run on the message thread; the main panel implements it. */
class Target
{
public:
    virtual ~Target() = default;

    /** Called on the message thread once per run, unless the target was deleted before. */
    virtual void collectionExportFinished (const juce::String& statusText) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE (Target)
};

/** Posts the status text to the target through the message queue. Safe from any
    thread: the target is looked up only when the message is delivered, and a deleted
    target makes the message do nothing.
*/
void postToTarget (const juce::WeakReference<Target>& target, const juce::String& statusText);

/** The conversion worker's body, owning copies of its inputs.

    Take the weak reference on the message thread, before the thread starts: its
    first creation is not thread-safe. The job never touches the target itself.
*/
struct Job
{
    juce::Array<PatchItem> rows;
    juce::String collectionName;
    juce::File destination;
    juce::WeakReference<Target> target;

    /** Runs exportCollection() and posts its status text to the target. */
    void operator()() const;
};

} // namespace CollectionExporter
