#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Reads a collection file back: one zlib stream holding a "QUORRIN_COLLECTION"
    tree in the framework's binary form.

    Anything else (no zlib stream, a cut or damaged one, a tree of another type or one
    whose bytes do not hold together) gives an error text; the bytes are checked
    before the framework reads them, so a foreign file can neither read past its end
    nor make the reader allocate what a corrupt count asks for.
*/
namespace CollectionReader
{

/** The outcome of reading one collection. */
struct Result
{
    bool ok = false;
    juce::String error;   ///< why the file is not a collection; empty when ok
    juce::ValueTree tree; ///< the collection; invalid unless ok
};

/** Reads the collection file. */
Result readFile (const juce::File& file);

/** Reads a collection from the bytes of a file. */
Result readData (const void* data, size_t size);

} // namespace CollectionReader
