#pragma once

#include <cstddef>
#include <cstdint>

namespace SyxToXml
{

/** A read-only window on bytes owned elsewhere.

    Reads through at() never leave the window: an index past the end reads as 0,
    so a decoder handed a short message produces defaults instead of reading
    someone else's memory.
*/
struct ByteView
{
    const uint8_t* data = nullptr;
    size_t size = 0;

    ByteView() = default;
    ByteView (const void* bytes, size_t numBytes) noexcept
        : data (static_cast<const uint8_t*> (bytes))
        , size (bytes != nullptr ? numBytes : 0)
    {
    }

    uint8_t at (size_t index) const noexcept { return index < size ? data[index] : 0; }
    bool empty() const noexcept { return size == 0; }
    const uint8_t* begin() const noexcept { return data; }
    const uint8_t* end() const noexcept { return data + size; }
};

/** The 7-bit SysEx encoding of the patch memory: data byte i travels as the pair
    (6 + 2i, 7 + 2i), the low seven bits first and bit 7 in bit 0 of the second.
*/
inline int packedDataByte (ByteView message, size_t index) noexcept
{
    const auto low = message.at (6 + 2 * index);
    const auto high = message.at (7 + 2 * index);
    return (low | ((high & 1) << 7)) & 0xff;
}

} // namespace SyxToXml
