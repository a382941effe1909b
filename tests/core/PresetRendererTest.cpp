/*
 * Checks how voice values, routings, overrides and a patch name are merged into the preset
 * template's XML. Most tests go through render, which gathers everything renderXml reports into
 * one Rendered, and compare the text with exact strings. The embedded template is used unless a
 * test passes its own, made with parseTemplate to reach one of the renderer's consistency checks.
 * Expected counts rest on twelve voices and on the embedded template's line count, so a change to
 * the template has to be carried over here.
 */
#include <conversion/PresetRenderer.h>

#include <gtest/gtest.h>

#include <cstring>

#include <thread>

using namespace SyxToXml;

namespace
{

// The counts start at -1, so a render that leaves them unset cannot be mistaken for one that
// reports 0 changes.
struct Rendered
{
    bool ok = false;
    std::string xml, error;
    int written = -1, mappings = -1;
};

// A null tmpl selects the renderXml overload without a template argument; otherwise the caller's
// template is used and must outlive the call.
Rendered render (const VoiceRefs& voices, const Overrides& overrides = {}, const std::u32string& name = U"Name",
                 const Template* tmpl = nullptr)
{
    Rendered r;
    r.ok = tmpl != nullptr ? renderXml (*tmpl, voices, overrides, name, {}, r.xml, r.written, r.mappings, r.error)
                           : renderXml (voices, overrides, name, {}, r.xml, r.written, r.mappings, r.error);
    return r;
}

// Points all voice slots at one object, so a value set once is written twelve times. The refs hold
// its address: voice must stay alive until the render is done, which rules out a temporary.
VoiceRefs allVoices (const VoiceData& voice)
{
    VoiceRefs refs;
    refs.fill (&voice);
    return refs;
}

// Adds no line end after the last line. The embedded template's last line is empty, so the text
// still ends with a line end.
std::string templateText()
{
    std::string text;
    const auto& lines = getTemplate().lines;

    for (size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i].text;

    return text;
}

size_t countLines (const std::string& text)
{
    return (size_t) std::count (text.begin(), text.end(), '\n');
}

// Has to match the template's metadata line exactly: if find returned npos, replace would throw
// std::out_of_range.
const std::string templateMetadata =
    R"(<metadata name="doz2ede_template" author="Quorrin Software" collection="User" notes="Template for doz2ede conversion.")";

} // namespace

TEST (PresetRenderer, EmptyVoicesReproduceTheTemplateApartFromTheMetadata)
{
    const VoiceData empty;
    const auto r = render (allVoices (empty), {}, U"My Patch");
    ASSERT_TRUE (r.ok) << r.error;
    EXPECT_EQ (r.written, 0);
    EXPECT_EQ (r.mappings, 0);

    auto expected = templateText();
    // Name, collection and notes are stamped even when no parameter changes; author keeps its
    // value.
    expected.replace (expected.find (templateMetadata), templateMetadata.size(),
                      R"(<metadata name="My Patch" author="Quorrin Software" collection="Sysex" notes="")");
    EXPECT_EQ (r.xml, expected);
}

TEST (PresetRenderer, RewrittenParametersGainOrLoseTheirRoutingBlock)
{
    VoiceData voice;
    voice.values["VCFFrequency"] = "0.50000"; // had a default routing: dropped
    voice.values["LFO1Rate"] = "0.25000";     // self-closing: gains a block
    voice.mods["LFO1Rate"] = { { 0, 21, "0.50794", 0 }, { 1, 2, "-1.00000", 1 } };
    voice.values["VCFVCA1"] = "1.00000"; // routing replaced by its own
    voice.mods["VCFVCA1"] = { { 0, 3, "0.25000", 0 } };
    voice.mods["VCO1Frequency"] = { { 0, 1, "0.00000", 0 } }; // routings without a value: ignored

    const auto r = render (allVoices (voice));
    ASSERT_TRUE (r.ok) << r.error;
    // Three values per voice are written, 3 * 12 = 36. LFO1Rate has two mappings and VCFVCA1 one,
    // again 3 * 12; the VCO1Frequency routing has no value and counts in neither.
    EXPECT_EQ (r.written, 36);
    EXPECT_EQ (r.mappings, 36);

    // 2646 lines; each voice loses 4 (VCFFrequency) and gains 5 (LFO1Rate).
    EXPECT_EQ (countLines (r.xml), 2646u + 12u);

    EXPECT_NE (r.xml.find ("    <PARAM id=\"V5VCFFrequency\" value=\"0.50000\"/>\n    <PARAM id=\"V5VCFResonance\""),
               std::string::npos);
    EXPECT_NE (r.xml.find ("    <PARAM id=\"V12LFO1Rate\" value=\"0.25000\">\n"
                           "      <MODULATION>\n"
                           "        <MAPPING slot=\"0\" source=\"21\" amt=\"0.50794\" quant=\"0\"/>\n"
                           "        <MAPPING slot=\"1\" source=\"2\" amt=\"-1.00000\" quant=\"1\"/>\n"
                           "      </MODULATION>\n"
                           "    </PARAM>\n"
                           "    <PARAM id=\"V12LFO1Phase\""),
               std::string::npos);
    // One five-line block replaces another here, so VCFVCA1 does not alter the line count.
    EXPECT_NE (r.xml.find ("    <PARAM id=\"V1VCFVCA1\" value=\"1.00000\">\n"
                           "      <MODULATION>\n"
                           "        <MAPPING slot=\"0\" source=\"3\" amt=\"0.25000\" quant=\"0\"/>\n"
                           "      </MODULATION>\n"
                           "    </PARAM>\n"
                           "    <PARAM id=\"V1VCFVCA2\""),
               std::string::npos);
    EXPECT_NE (r.xml.find ("<PARAM id=\"V1VCO1Frequency\" value=\"0.1904762089252472\"/>"), std::string::npos);
}

TEST (PresetRenderer, OverridesReachOnlyNonVoiceParametersOfTheTemplate)
{
    VoiceData empty, seventh;
    seventh.values["MixerEnable"] = "0.0";
    auto voices = allVoices (empty);
    voices[6] = &seventh;

    // Two of the four count: NotAParameter is not in the template, and V1MixerEnable is a voice
    // parameter, which overrides do not reach. Voice 7's own MixerEnable brings written to 3.
    const Overrides overrides {
        { "SinglePolyphony", "6.0" }, { "Zone3KeyMode", "2.0" }, { "NotAParameter", "1.0" }, { "V1MixerEnable", "0.0" }
    };
    const auto r = render (voices, overrides);
    ASSERT_TRUE (r.ok) << r.error;
    EXPECT_EQ (r.written, 3);
    EXPECT_NE (r.xml.find ("<PARAM id=\"SinglePolyphony\" value=\"6.0\"/>"), std::string::npos);
    EXPECT_NE (r.xml.find ("<PARAM id=\"Zone3KeyMode\" value=\"2.0\"/>"), std::string::npos);
    EXPECT_NE (r.xml.find ("<PARAM id=\"V7MixerEnable\" value=\"0.0\"/>"), std::string::npos);
    EXPECT_NE (r.xml.find ("<PARAM id=\"V1MixerEnable\" value=\"1.0\"/>"), std::string::npos);
    EXPECT_EQ (r.xml.find ("NotAParameter"), std::string::npos);
}

TEST (PresetRenderer, AttributeQuoting)
{
    struct Case
    {
        std::u32string text;
        const char* quoted;
    };

    // Double quotes are the default. Text with a double quote but no apostrophe is wrapped in
    // apostrophes, and with both present the double quotes are escaped. Tabs and line ends become
    // numeric references because an XML parser would otherwise turn them into spaces.
    const Case cases[] = {
        { U"", R"("")" },
        { U"Pad & <Lead>", R"("Pad &amp; &lt;Lead&gt;")" },
        { U"say \"hi\"", R"('say "hi"')" },
        { U"it's \"x\"", R"("it's &quot;x&quot;")" },
        { U"it's", R"("it's")" },
        { U"a\tb\nc\rd", R"("a&#9;b&#10;c&#13;d")" },
        { U"\u00e9\U0001F3B9", "\"\xc3\xa9\xf0\x9f\x8e\xb9\"" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (quoteAttr (c.text), c.quoted) << c.quoted;
}

TEST (PresetRenderer, MetadataStampsCannotBeMovedByTheName)
{
    struct Case
    {
        std::u32string name;
        const char* element;
    };

    // The last two names contain text that looks like the other stamped attributes. A search that
    // started inside the name would change the name instead of the real collection or notes.
    const Case cases[] = {
        { U"Bank_01_PAD", R"(<metadata name="Bank_01_PAD" author="Quorrin Software" collection="Sysex" notes="")" },
        { U"a collection=\"b",
          R"(<metadata name='a collection="b' author="Quorrin Software" collection="Sysex" notes="")" },
        { U"x notes=\"y\" name=\"z",
          R"(<metadata name='x notes="y" name="z' author="Quorrin Software" collection="Sysex" notes="")" },
    };

    const VoiceData empty;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.element);
        const auto r = render (allVoices (empty), {}, c.name);
        ASSERT_TRUE (r.ok) << r.error;
        EXPECT_NE (r.xml.find (c.element), std::string::npos);
        EXPECT_NE (
            r.xml.find ("\n            category=\"\" types=\"\" timbres=\"\" favourite=\"0\" instrument=\"Pellidor\""),
            std::string::npos);
    }

    std::string element = R"(<m name="a" xname="b"/>)";
    // The new value brings its own quotes. An attribute that is absent, as in the second call, is
    // not added.
    replaceFirstAttribute (element, "name", "\"c\"");
    EXPECT_EQ (element, R"(<m name="c" xname="b"/>)");
    replaceFirstAttribute (element, "other", "\"c\"");
    EXPECT_EQ (element, R"(<m name="c" xname="b"/>)");
}

TEST (PresetRenderer, SelfChecksGuardTheTemplate)
{
    struct Case
    {
        const char* what;
        const char* templateText;
        const char* error;
    };

    // An empty error means the render must succeed. In the swallowed block the override rewrites A
    // as one self-closing line and drops everything down to the closing tag, B and C included. The
    // repeated id passes because both lines are rewritten, so set and count stay the same.
    const Case cases[] = {
        { "no metadata", "<patch>\n<PARAM id=\"A\" value=\"1\"/>\n",
          "internal: could not find <metadata> element in doz2ede_template.xml template" },
        { "metadata not closed", "<metadata name=\"x\">\n",
          "internal: could not find <metadata> element in doz2ede_template.xml template" },
        { "routing block swallowed an id",
          "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\">\n<PARAM id=\"B\" value=\"1\"/>\n"
          "<PARAM id=\"C\" value=\"1\"/>\n</PARAM>\n",
          "internal: 2 template parameter(s) missing from output, e.g. ['B', 'C']" },
        { "repeated id", "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\"/>\n<PARAM id=\"A\" value=\"1\"/>\n", "" },
    };

    Overrides overrides { { "A", "2.0" } };
    const VoiceData empty;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto t = parseTemplate (c.templateText, std::strlen (c.templateText));
        const auto r = render (allVoices (empty), overrides, U"n", &t);
        EXPECT_EQ (r.ok, std::string (c.error).empty());
        EXPECT_EQ (r.error, c.error);
    }

    // Sorting comes before the limit, so f is the one left out.
    EXPECT_EQ (pyListRepr ({ "e", "a", "d", "c", "b", "f" }, 5), "['a', 'b', 'c', 'd', 'e']");
    EXPECT_EQ (pyListRepr ({}, 5), "[]");
}

TEST (PresetRenderer, IdsOutsideTheTemplateAndCountChangesAreReported)
{
    const VoiceData empty;

    // A repeated id hidden in a routing block that is dropped: same set, fewer ids.
    const char* repeated = "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\">\n<PARAM id=\"A\" value=\"1\"/>\n"
                           "</PARAM>\n<PARAM id=\"B\" value=\"1\"/>\n";
    const auto counted = parseTemplate (repeated, std::strlen (repeated));
    // Rewriting the first A drops its block and the second A with it: A, A, B becomes A, B. No id
    // is missing from the set, so the count check has to catch it.
    auto r = render (allVoices (empty), { { "A", "1.0" } }, U"n", &counted);
    EXPECT_FALSE (r.ok);
    EXPECT_EQ (r.error, "internal: parameter count changed (3 -> 2)");

    // A rewritten line whose parsed id is not the template's.
    const char* twice = "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\"/>\n<PARAM id=\"A\" value=\"1\"/>\n";
    auto t = parseTemplate (twice, std::strlen (twice));
    t.lines[1].paramId = "Z";
    r = render (allVoices (empty), { { "Z", "1.0" } }, U"n", &t);
    EXPECT_FALSE (r.ok);
    EXPECT_EQ (r.error, "internal: 1 parameter(s) in output not in template, e.g. ['Z']");
}

TEST (PresetRenderer, RendersConcurrentlyFromOneSharedTemplate)
{
    VoiceData voice;
    voice.values["LFO1Rate"] = "0.25000";
    voice.mods["LFO1Rate"] = { { 0, 21, "0.50794", 0 } };
    const auto reference = render (allVoices (voice));
    ASSERT_TRUE (reference.ok);

    std::vector<std::thread> threads;
    // Sized before the threads start, so each can write its own element without a lock. The
    // threads use voice and outputs by reference and must be joined before either goes out of
    // scope; i is copied because the loop changes it.
    std::vector<std::string> outputs (8);

    for (size_t i = 0; i < outputs.size(); ++i)
        threads.emplace_back ([&, i] { outputs[i] = render (allVoices (voice)).xml; });

    for (auto& t : threads)
        t.join();

    for (const auto& xml : outputs)
        EXPECT_EQ (xml, reference.xml);
}
