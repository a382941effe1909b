#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string>

/** A rendered preset document as the bytes of its "patch" tree in a collection.

    The plain way parses the document with juce::XmlDocument and converts it with
    ValueTree::fromXml; those bytes define the collection. The direct way reads the
    text straight into the same bytes without building either tree, and refuses any
    document the framework's parser might read differently, which then goes the
    plain way.
*/
namespace PresetTreeBytes
{

/** The instrument every preset of a collection names. */
inline constexpr const char* instrumentName = "Pellidor";

/** The preset as a "patch" tree whose metadata carries the row's name, the collection's
    name and the instrument; invalid when the document gives no such tree.
*/
juce::ValueTree makeTree (const std::string& xml, const juce::String& rowName, const juce::String& collectionName);

/** A framework string's UTF-8 bytes, converted as the stream writers convert it. */
std::string toUtf8 (const juce::String& text);

/** A preset's tree bytes, short of the value of its metadata's name, which each row that
    uses the preset supplies.
*/
struct Bytes
{
    std::string bytes;
    size_t nameAt = 0;      ///< where the name's value goes
    bool takesName = false; ///< false: the document has no metadata element
};

/** The value of the name property in a row's tree. */
std::string nameValueOf (const juce::String& rowName);

/** Writes a preset's tree bytes with a row's name value (from nameValueOf()) in place. */
void writeNamed (juce::OutputStream& out, const Bytes& preset, const std::string& nameValue);

/** Reads the document straight into its tree bytes, with the collection's name and the
    instrument set in its metadata.

    @returns false, leaving preset empty, for a document that needs the plain way
*/
bool readDirect (const std::string& xml, const std::string& collectionNameUtf8, Bytes& preset);

} // namespace PresetTreeBytes
