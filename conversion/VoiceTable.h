#pragma once

#include "VoiceData.h"
#include "VoiceKeys.h"

#include <array>
#include <string_view>

namespace SyxToXml
{

/** The decoded values and routings of one voice, by fixed key index.

    This is what VoiceData holds, in the form the engine works with: no hashing,
    no allocation, and copied with one memcpy. The decoders fill it, the renderer
    reads it, and toVoiceData() gives the keyed form of the public interface.
    Every text the decoders produce is short (a value text is at most nine bytes),
    so each lives inline.
*/
class VoiceTable
{
public:
    /** Longest value or amount text a table holds. */
    static constexpr size_t maxTextBytes = 15;

    /** Most routings of one voice: the hardware's matrix has twenty entries. */
    static constexpr size_t maxRoutings = 20;

    /** One routing, as a MAPPING element writes it. */
    struct Routing
    {
        int16_t slot = 0, source = 0;
        uint8_t quant = 0, amtSize = 0;
        VoiceKey key = noVoiceKey;
        uint8_t next = noRouting; // the key's next routing
        char amt[maxTextBytes] = {};

        std::string_view amtText() const noexcept { return { amt, amtSize }; }
    };

    /** The routings of one key, in the order they were added. */
    class Routings
    {
    public:
        class Iterator
        {
        public:
            Iterator (const VoiceTable& t, uint8_t i) noexcept
                : table (&t)
                , index (i)
            {
            }

            const Routing& operator*() const noexcept { return table->routingList[index]; }
            Iterator& operator++() noexcept
            {
                index = table->routingList[index].next;
                return *this;
            }
            bool operator!= (const Iterator& other) const noexcept { return index != other.index; }

        private:
            const VoiceTable* table;
            uint8_t index;
        };

        Routings (const VoiceTable& t, uint8_t first) noexcept
            : table (t)
            , head (first)
        {
        }

        Iterator begin() const noexcept { return { table, head }; }
        Iterator end() const noexcept { return { table, noRouting }; }
        bool empty() const noexcept { return head == noRouting; }

    private:
        const VoiceTable& table;
        uint8_t head;
    };

    VoiceTable() noexcept;

    bool has (VoiceKey key) const noexcept { return values[key].size != absent; }

    /** The value text of a key; only meaningful when has (key). */
    std::string_view value (VoiceKey key) const noexcept { return { values[key].text, values[key].size }; }

    /** Sets a key to fmtC (value). */
    void setScaled (VoiceKey key, double value) noexcept;

    /** Sets a key to fmtC (numerator / 63.0). */
    void setSixtyThirds (VoiceKey key, int numerator) noexcept;

    /** Sets a key to intText (value). */
    void setInteger (VoiceKey key, int value) noexcept;

    /** Appends a routing to a key's list; its amount is fmtC (amount / 63.0). */
    void addRouting (VoiceKey key, int slot, int source, int amount, int quant) noexcept;

    Routings routings (VoiceKey key) const noexcept { return { *this, firstRouting[key] }; }

    /** Number of routings whose key also has a value. */
    size_t routingsOnValues() const noexcept;

    /** Takes every value of the tone (replacing the same keys) and the tone's
        routings; this table must hold no routings yet.
    */
    void takeTone (const VoiceTable& tone) noexcept;

    /** The same values and routings, keyed by suffix text. */
    VoiceData toVoiceData() const;

private:
    static constexpr uint8_t absent = 0xff;
    static constexpr uint8_t noRouting = 0xff;

    struct Text
    {
        char text[maxTextBytes];
        uint8_t size = absent;
    };

    static void store (Text& target, const char* text, size_t size) noexcept;

    std::array<Text, numVoiceKeys> values;
    std::array<uint8_t, numVoiceKeys> firstRouting;
    std::array<Routing, maxRoutings> routingList;
    uint8_t numRoutings = 0;
};

/** The twelve voice tables a preset is rendered from; entry i serves voice V(i + 1). */
using VoiceTableRefs = std::array<const VoiceTable*, numTemplateVoices>;

} // namespace SyxToXml
