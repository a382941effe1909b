#pragma once

#include <juce_core/juce_core.h>

/** One row of the patch list: one single or multi patch message taken byte for
    byte from a .syx file, with the name it will carry in the collection.

    A plain value: copies are independent, and only the name changes after the
    import built the row (when the user renames it).
*/
struct PatchItem
{
    juce::String name;       ///< shown in the list and written into the collection
    juce::File file;         ///< the .syx file the message was read from
    juce::MemoryBlock sysex; ///< the message, F0 through F7, cut to 399, 123 or 243 bytes
    int isMulti = 0;         ///< 1 for a multi patch, 0 for a single patch
    int model = 0;           ///< 0 for the Xpander, 1 for the Pellidor
    int program = 0;         ///< the message's program number byte, as stored
};
