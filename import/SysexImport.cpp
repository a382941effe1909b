#include "SysexImport.h"
#include <conversion/SysexFormat.h>

#include <conversion/ByteView.h>

#include <algorithm>
#include <set>

namespace SysexImport
{
namespace
{

using namespace SyxToXml::SysexFormat;

using SyxToXml::ByteView;

// Header fields, by index from the F0.
constexpr size_t headerBytes = 6;

// Six header bytes and the F7 around the pairs that carry the data bytes.
constexpr size_t framingBytes = 7;
constexpr size_t nameCharacters = 8;

constexpr int anyModel = -1;

/** One kind of message the import keeps. */
struct MessageRule
{
    uint8_t kind;
    int model;             ///< the model byte it needs, or anyModel
    size_t nominalBytes;   ///< F0 through F7; longer messages are cut to this
    bool mustEndAtNominal; ///< the F7 must be the last nominal byte (the message cannot be longer)
    size_t dataBytes;      ///< after unpacking
    size_t namePosition;   ///< in the unpacked data
    int isMulti;
    int rowModel; ///< the row's model, or anyModel when the file decides
};

constexpr int xpanderRow = 0;
constexpr int pellidorRow = 1;

constexpr MessageRule messageRules[] = {
    { singleKind, anyModel, 399, true, 196, 188, 0, anyModel },
    { multiKind, xpanderModel, 123, false, 58, 50, 1, xpanderRow },
    { multiKind, pellidorModel, 243, false, 118, 110, 1, pellidorRow },
};

/** Calls visit with each message (an F0 through the first F7 after it) until it returns false. */
template <typename Visitor>
void forEachMessage (ByteView bytes, Visitor&& visit)
{
    const auto* position = bytes.begin();

    for (;;)
    {
        const auto* start = std::find (position, bytes.end(), startOfExclusive);
        const auto* stop = std::find (start, bytes.end(), endOfExclusive);

        if (stop == bytes.end() || !visit (ByteView (start, (size_t) (stop - start) + 1)))
            return;

        position = stop + 1;
    }
}

bool isPellidorMulti (ByteView message) noexcept
{
    return message.size >= headerBytes && message.at (manufacturerIndex) == oberheimId &&
           message.at (modelIndex) == pellidorModel && message.at (kindIndex) == multiKind;
}

/** A Pellidor dump holds at least one Pellidor multi; its singles then belong to a Pellidor too. */
bool holdsPellidorMulti (ByteView bytes)
{
    bool found = false;
    forEachMessage (bytes,
                    [&found] (ByteView message)
                    {
                        found = isPellidorMulti (message);
                        return !found;
                    });
    return found;
}

bool hasPatchHeader (ByteView message) noexcept
{
    return message.size >= headerBytes && message.at (0) == startOfExclusive &&
           message.at (manufacturerIndex) == oberheimId && message.at (messageTypeIndex) == patchDataMessage;
}

const MessageRule* findRule (ByteView message) noexcept
{
    if (!hasPatchHeader (message))
        return nullptr;

    for (const auto& rule : messageRules)
    {
        const auto matches =
            message.at (kindIndex) == rule.kind && (rule.model == anyModel || message.at (modelIndex) == rule.model);

        if (matches)
        {
            const auto sizeFits = message.size >= rule.nominalBytes &&
                                  (!rule.mustEndAtNominal || message.at (rule.nominalBytes - 1) == endOfExclusive);
            return sizeFits ? &rule : nullptr;
        }
    }

    return nullptr;
}

/** The name in a (cut) message: printable ASCII up to the first zero byte, trimmed, without trailing '_'. */
juce::String nameFromMessage (ByteView message, const MessageRule& rule)
{
    const auto pairs = message.size > framingBytes ? (message.size - framingBytes) / 2 : 0;
    const auto dataBytes = std::min (rule.dataBytes, pairs);
    juce::String name;

    for (auto i = rule.namePosition; i < rule.namePosition + nameCharacters && i < dataBytes; ++i)
    {
        const auto c = SyxToXml::packedDataByte (message, i);

        if (c == 0)
            break;

        if (c >= 0x20 && c <= 0x7e)
            name << (juce::juce_wchar) c;
    }

    return name.trim().trimCharactersAtEnd ("_");
}

PatchItem makeRow (const juce::File& file, ByteView message, const MessageRule& rule, bool pellidorFile)
{
    PatchItem row;
    row.file = file;
    row.sysex = juce::MemoryBlock (message.data, rule.nominalBytes);
    row.isMulti = rule.isMulti;
    row.model = rule.rowModel != anyModel ? rule.rowModel : (pellidorFile ? pellidorRow : xpanderRow);
    row.program = message.at (programIndex);
    row.name = nameFromMessage (ByteView (row.sysex.getData(), row.sysex.getSize()), rule);

    if (row.name.isEmpty())
        row.name = fallbackName (row);

    return row;
}

juce::Array<PatchItem> readRows (const juce::File& file)
{
    juce::MemoryBlock data;

    if (!file.loadFileAsData (data) || data.isEmpty())
        return {};

    return scanFile (file, data.getData(), data.getSize());
}

/** The .syx files among the entries and directly inside the folders among them, each once, sorted by path. */
juce::Array<juce::File> collectFiles (const juce::Array<juce::File>& entries)
{
    std::set<juce::File> files;

    for (const auto& entry : entries)
    {
        if (entry.isDirectory())
        {
            for (const auto& child :
                 entry.findChildFiles (juce::File::findFiles, false, "*.syx;*.SYX", juce::File::FollowSymlinks::yes))
                files.insert (child);
        }
        else if (isSyxFile (entry))
        {
            files.insert (entry);
        }
    }

    juce::Array<juce::File> sorted;

    for (const auto& file : files)
        sorted.add (file);

    return sorted;
}

} // namespace

juce::Array<PatchItem> scanFile (const juce::File& file, const void* data, size_t size)
{
    juce::Array<PatchItem> rows;
    const ByteView bytes (data, size);
    const auto pellidorFile = holdsPellidorMulti (bytes);

    forEachMessage (bytes,
                    [&] (ByteView message)
                    {
                        if (const auto* rule = findRule (message))
                            rows.add (makeRow (file, message, *rule, pellidorFile));

                        return true;
                    });
    return rows;
}

bool isSyxFile (const juce::File& file)
{
    return file.existsAsFile() && file.getFileExtension().equalsIgnoreCase (".syx");
}

juce::String fallbackName (const PatchItem& row)
{
    return row.file.getFileNameWithoutExtension() + (row.isMulti == 1 ? "_M" : "_") +
           juce::String (row.program).paddedLeft ('0', 2);
}

juce::String describeKind (const PatchItem& row)
{
    return juce::String (row.model == 0 ? "Xpander " : "Pellidor ") + (row.isMulti == 1 ? "Multi" : "Single");
}

juce::String Result::getStatusText (int totalRows) const
{
    switch (outcome)
    {
        case Outcome::noFiles:
            return "No .syx files found.";
        case Outcome::noPatches:
            return "No Pellidor / Xpander patches found in the dropped files.";
        case Outcome::added:
            break;
    }

    return "Added " + juce::String (rows.size()) + " patch(es). Total: " + juce::String (totalRows);
}

juce::String Result::getCollectionName (const juce::String& currentName, bool listWasEmpty) const
{
    const auto rename = outcome == Outcome::added && listWasEmpty && currentName == defaultCollectionName;
    return rename ? firstFile.getFileNameWithoutExtension() : currentName;
}

Result importFiles (const juce::Array<juce::File>& entries, const Progress& progress)
{
    Result result;
    const auto files = collectFiles (entries);

    if (files.isEmpty())
        return result;

    result.firstFile = files.getFirst();

    for (int i = 0; i < files.size(); ++i)
    {
        if (progress)
            progress (i, files.size(), files.getReference (i));

        result.rows.addArray (readRows (files.getReference (i)));
    }

    result.outcome = result.rows.isEmpty() ? Result::Outcome::noPatches : Result::Outcome::added;
    return result;
}

} // namespace SysexImport
