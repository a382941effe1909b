#pragma once

#include <cstddef>
#include <cstdint>

/** The framing of Oberheim patch messages, shared by the engine and the import. */
namespace SyxToXml::SysexFormat
{

constexpr uint8_t startOfExclusive = 0xf0;
constexpr uint8_t endOfExclusive = 0xf7;
constexpr uint8_t oberheimId = 0x10;
constexpr uint8_t xpanderModel = 0x02;
constexpr uint8_t pellidorModel = 0x04;
constexpr uint8_t patchDataMessage = 0x01;
constexpr uint8_t singleKind = 0x00;
constexpr uint8_t multiKind = 0x01;

// Header fields, by index from the F0.
constexpr size_t manufacturerIndex = 1;
constexpr size_t modelIndex = 2;
constexpr size_t messageTypeIndex = 3;
constexpr size_t kindIndex = 4;
constexpr size_t programIndex = 5;

} // namespace SyxToXml::SysexFormat
