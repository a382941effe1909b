/*
 * Stores one voice's value texts and modulation routings in fixed arrays. Setters format a number
 * in a local buffer and copy the text inline under its key. Routings share one array and are
 * chained per key through byte indices, which keeps their order of addition. A finished table can
 * be overlaid on another or expanded into the keyed VoiceData form.
 */
#include "VoiceTable.h"

#include "ValueText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>

namespace SyxToXml
{

VoiceTable::VoiceTable() noexcept
{
    // Index 0 is a valid routing, so zeroed heads would not mean empty lists.
    firstRouting.fill (noRouting);
}

void VoiceTable::store (Text& target, const char* text, size_t size) noexcept
{
    // The decoders' numbers are byte values and their quotients: far below the
    // nine digits that would overflow a text.
    jassert (size <= maxTextBytes);
    size = std::min (size, maxTextBytes);
    std::memcpy (target.text, text, size);
    target.size = (uint8_t) size;
}

void VoiceTable::setScaled (VoiceKey key, double value) noexcept
{
    char buffer[scaledTextCapacity];
    store (values[key], buffer, writeScaled (value, buffer));
}

void VoiceTable::setSixtyThirds (VoiceKey key, int numerator) noexcept
{
    char buffer[scaledTextCapacity];
    store (values[key], buffer, writeSixtyThirds (numerator, buffer));
}

void VoiceTable::setInteger (VoiceKey key, int value) noexcept
{
    char buffer[maxNumberTextBytes];
    store (values[key], buffer, writeInteger (value, buffer));
}

void VoiceTable::addRouting (VoiceKey key, int slot, int source, int amount, int quant) noexcept
{
    jassert (numRoutings < maxRoutings);

    if (numRoutings >= maxRoutings)
        return;

    auto& r = routingList[numRoutings];
    r.key = key;
    r.slot = (int16_t) slot;
    r.source = (int16_t) source;
    r.quant = (uint8_t) quant;
    r.next = noRouting;

    char buffer[scaledTextCapacity];
    const auto size = std::min (writeSixtyThirds (amount, buffer), maxTextBytes);
    std::memcpy (r.amt, buffer, size);
    r.amtSize = (uint8_t) size;

    // The link points at the head or at a routing's next byte, so first and later entries are
    // appended alike. Adding keys A, B, A gives A the chain 0, 2 and B the chain 1.
    auto* link = &firstRouting[key];

    while (*link != noRouting)
        link = &routingList[*link].next;

    *link = numRoutings++;
}

size_t VoiceTable::routingsOnValues() const noexcept
{
    size_t count = 0;

    for (uint8_t i = 0; i < numRoutings; ++i)
        if (has (routingList[i].key))
            ++count;

    return count;
}

void VoiceTable::takeTone (const VoiceTable& tone) noexcept
{
    jassert (numRoutings == 0);

    // Keys absent from the tone keep this table's value.
    for (size_t key = 0; key < numVoiceKeys; ++key)
        if (tone.values[key].size != absent)
            values[key] = tone.values[key];

    // Heads and next links are indices into the tone's own list, so the three members must be
    // copied together; merging would need renumbering.
    firstRouting = tone.firstRouting;
    routingList = tone.routingList;
    numRoutings = tone.numRoutings;
}

VoiceData VoiceTable::toVoiceData() const
{
    VoiceData voice;
    voice.values.reserve (
        (size_t) std::count_if (values.begin(), values.end(), [] (const Text& t) { return t.size != absent; }));

    for (size_t key = 0; key < numVoiceKeys; ++key)
    {
        const auto k = (VoiceKey) key;

        if (has (k))
            voice.values.emplace (voiceKeyName (k), std::string (value (k)));

        // Checked separately from the value: a key with routings but no value still gets an entry
        // in mods.
        if (firstRouting[key] == noRouting)
            continue;

        auto& list = voice.mods[voiceKeyName (k)];

        for (const auto& r : routings (k))
            list.push_back ({ r.slot, r.source, std::string (r.amtText()), r.quant });
    }

    return voice;
}

} // namespace SyxToXml
