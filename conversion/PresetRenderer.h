#pragma once

#include "PresetTemplate.h"
#include "RenderPlan.h"
#include "VoiceData.h"
#include "VoiceTable.h"

#include <set>
#include <string>

namespace SyxToXml
{

/** Renders one preset document from the embedded template.

    Every parameter with decoded data is rewritten (with its routings), every other
    line is copied unchanged, and the metadata name, collection and notes are
    stamped. The output must hold exactly the template's parameters: the plan of
    the embedded template proves that once for every document it renders, and a
    template it cannot prove is rendered by the plain walk with its self-checks.

    @returns false with error set when a self-check fails; xml is then of no use.
*/
bool renderXml (const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);

/** The same, from another template, by the plain walk over its lines: every
    line looked up, the document built piece by piece and its ids compared with
    the template's afterwards (the self-checks are tested this way).
*/
bool renderXml (const Template& tmpl, const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);

/** The same document as the plain walk over the plan's template gives, from
    the plan: written in one piece into a buffer of the exact size. A template
    the plan cannot stand in for is rendered by the plain walk.
*/
bool renderXml (const RenderPlan& plan, const VoiceRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);

/** The same from voice tables, as the conversion renders its presets; with the
    embedded template unless a plan is given.
*/
bool renderXml (const VoiceTableRefs& voices, const Overrides& overrides, const std::u32string& name,
                const std::u32string& notes, std::string& xml, int& written, int& mappings, std::string& error);
bool renderXml (const RenderPlan& plan, const VoiceTableRefs& voices, const Overrides& overrides,
                const std::u32string& name, const std::u32string& notes, std::string& xml, int& written, int& mappings,
                std::string& error);

/** Stamps name, collection "Sysex" and notes into the first metadata element. */
bool patchMetadata (std::string& xml, const std::u32string& name, const std::u32string& notes, std::string& error);

/** An attribute value with its quotes, escaped for XML. */
std::string quoteAttr (const std::u32string& text);

/** Replaces the first `attribute="..."` of element by attribute=quotedValue. */
void replaceFirstAttribute (std::string& element, const std::string& attribute, const std::string& quotedValue);

/** "['a', 'b']": the first limit members of a set. */
std::string pyListRepr (const std::set<std::string>& set, size_t limit);

} // namespace SyxToXml
