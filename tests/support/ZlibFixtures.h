#pragma once

#include "SysexFixtures.h"

#include <juce_core/juce_core.h>

namespace fixtures
{

/** The bytes of a memory block. */
inline Bytes bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

/** Content as one zlib stream, written the way collections are written (or with other
    window bits, to make streams a collection reader must refuse).
*/
inline Bytes compressed (const Bytes& content, int windowBits = 15)
{
    juce::MemoryOutputStream out;
    {
        juce::GZIPCompressorOutputStream zlib (out, -1, windowBits);

        if (!content.empty())
            zlib.write (content.data(), content.size());

        zlib.flush();
    }
    return bytesOf (out.getMemoryBlock());
}

} // namespace fixtures
