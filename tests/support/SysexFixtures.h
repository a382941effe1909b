#pragma once

#include "SeededRandom.h"

#include <cstdint>
#include <string>
#include <vector>

/** Builders of SysEx messages for the tests: patch data is given unpacked and
    sent the way the hardware sends it, each data byte as a pair of 7-bit bytes.
*/
namespace fixtures
{

using Bytes = std::vector<uint8_t>;

constexpr uint8_t xpander = 0x02;
constexpr uint8_t pellidor = 0x04;

/** F0 10 model 01 kind program, the packed data, F7. */
Bytes message (uint8_t model, uint8_t kind, uint8_t program, const Bytes& data);

/** A single patch: 196 data bytes (shorter data is padded with zeros). */
Bytes single (uint8_t model, uint8_t program, Bytes data = {});

/** The 196 data bytes of a plausible single patch named name (up to eight characters). */
Bytes singleData (const std::string& name, uint8_t seed = 1);

/** An Xpander multi (58 data bytes) or a Pellidor multi (118 data bytes). */
Bytes multi (uint8_t model, uint8_t program, Bytes data = {});

/** The data bytes of a plausible multi whose voices use the given single programs. */
Bytes multiData (uint8_t model, const std::string& name, const std::vector<int>& patchNumbers);

/** A small Pellidor bank: singles "BRASS 1" (program 5) and "PAD" (6), and the multi
    "SPLIT" (4) whose first voices use them.
*/
Bytes exampleBank();

/** A dump of one Xpander single, "LONE" at program 1. */
Bytes exampleLoneSingle();

/** Several messages one after the other, as in a dump file. */
Bytes concat (const std::vector<Bytes>& messages);

/** Writes the name's characters at offset, padded with spaces to eight. */
void putName (Bytes& data, size_t offset, const std::string& name);

/** A name of one to eight characters, as the front panel lets a user enter it. */
std::string randomName (SeededRandom& random);

/** The 196 data bytes of a random single patch: every field within the range the
    hardware uses for it, some of the twenty matrix entries in use (the others carry
    no source), and a random name.
*/
Bytes randomSingleData (SeededRandom& random);

/** The data bytes of a random multi (58 for the Xpander, 118 for the Pellidor):
    every field within its range, each voice using a patch drawn from programs.
*/
Bytes randomMultiData (uint8_t model, SeededRandom& random, const std::vector<int>& programs);

/** Data bytes of any value, for inputs beyond what the hardware sends. */
Bytes randomBytes (SeededRandom& random, size_t count);

} // namespace fixtures
