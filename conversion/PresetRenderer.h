#pragma once

#include "PresetTemplate.h"
#include "VoiceData.h"

#include <set>
#include <string>

namespace SyxToXml
{

/** Renders one preset document from the embedded template.

    Every parameter with decoded data is rewritten (with its routings), every other
    line is copied unchanged, the metadata name, collection and notes are stamped,
    and the result is checked to hold exactly the template's parameters.

    @returns false with error set when a self-check fails; xml is then of no use.
*/
bool renderXml (const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);

/** The same, from another template (the self-checks are tested this way). */
bool renderXml (const Template& tmpl, const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);

/** Stamps name, collection "Sysex" and notes into the first metadata element. */
bool patchMetadata (std::string& xml, const std::u32string& name, const std::u32string& notes, std::string& error);

/** An attribute value with its quotes, escaped for XML. */
std::string quoteAttr (const std::u32string& text);

/** Replaces the first `attribute="..."` of element by attribute=quotedValue. */
void replaceFirstAttribute (std::string& element, const std::string& attribute, const std::string& quotedValue);

/** "['a', 'b']": the first limit members of a set. */
std::string pyListRepr (const std::set<std::string>& set, size_t limit);

} // namespace SyxToXml
