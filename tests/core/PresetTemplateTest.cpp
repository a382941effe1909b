/*
 * Checks the embedded preset template and the parser that reads it. expectedParameters lists ids,
 * default values and default routings in document order, and expectedDocumentLines wraps that list
 * in the surrounding XML, so that getTemplate can be compared line by line. The remaining tests
 * feed short texts to parseTemplate and findParamId to fix how lines are classified, how ids are
 * found and where lines end, and call getTemplate from several threads. The comparison is by text
 * and position, so a changed template entry needs the same change at the same place here.
 */
#include <conversion/PresetTemplate.h>

#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <thread>

using namespace SyxToXml;

namespace
{

// An empty routingSource means the parameter has no default routing; routingAmount is then not
// used.
struct Param
{
    std::string id, value, routingSource, routingAmount;
};

/** The instrument's parameter set as documented: an independent copy, so that a
    template changed by accident (or by its generator) shows here.
*/
std::vector<Param> expectedParameters()
{
    // The order of the add calls is part of the expectation, since ids are later compared index by
    // index. The total is 18 + 12 * 197 + 27 + 6 * 6 = 2445.
    std::vector<Param> p;
    // Values stay text from here to the comparison, so "1.0" and "1" would count as different.
    // Leaving out source and amount gives a parameter without a routing block.
    const auto add = [&p] (std::string id, std::string value, std::string source = {}, std::string amount = {}) {
        p.push_back ({ std::move (id), std::move (value), std::move (source), std::move (amount) });
    };

    // These 18 come before the voices in the document. The pairs hold pointers to string literals,
    // which add turns into strings, so nothing refers to the temporary vector after the loop.
    for (auto [id, value] : std::vector<std::pair<const char*, const char*>> { { "MasterVol", "1.0" },
                                                                               { "SingleMultiPatch", "0.0" },
                                                                               { "SingleVoice", "0.0" },
                                                                               { "SinglePolyphony", "12.0" },
                                                                               { "Detune", "0.0" },
                                                                               { "Spread", "0.0" },
                                                                               { "SingleUnison", "0.0" },
                                                                               { "macro1", "0.0" },
                                                                               { "macro2", "0.0" },
                                                                               { "macro3", "0.0" },
                                                                               { "macro4", "0.0" },
                                                                               { "PressureRise", "0.0" },
                                                                               { "PressureFall", "0.0" },
                                                                               { "KeytrackStart", "36.0" },
                                                                               { "KeytrackRange", "2.0" },
                                                                               { "TimbreCurve", "0.0" },
                                                                               { "TimbreSmooth", "0.0" },
                                                                               { "ProcessorSag", "0.0" } })
        add (id, value);

    // Voices are numbered from 1. Each adds 15 general parameters, 24 for the VCOs, 9 for the VCF,
    // 60 for the envelopes, 40 for the LFOs, 21 for the trackers and 28 for the ramps, 197 in all.
    for (int v = 1; v <= 12; ++v)
    {
        const auto V = "V" + std::to_string (v);

        for (auto [s, value] :
             std::vector<std::pair<const char*, const char*>> { { "MixerEnable", "1.0" },
                                                                { "MixerReverbSend", "0.0" },
                                                                { "MixerDelaySend", "0.0" },
                                                                { "MixerTranspose", "0.0" },
                                                                { "MixerDetune", "0.0" },
                                                                { "MixerPan", "0.0" },
                                                                { "MixerVolume", "0.800000011920929" },
                                                                { "MixerZoneSelect", "1.0" },
                                                                { "LagRetrigger", "0.0" },
                                                                { "LagRateSync", "0.0" },
                                                                { "LagRate", "0.5" },
                                                                { "LagMode", "0.0" },
                                                                { "LagInput", "1.0" },
                                                                { "VCO2FMVCO1Depth", "0.0" },
                                                                { "VCO2FMVCFDepth", "0.0" } })
            add (V + s, value);

        for (int o = 1; o <= 2; ++o)
        {
            // The prefixes add up, so voice 3 and oscillator 2 give ids such as V3VCO2Frequency.
            const auto O = V + "VCO" + std::to_string (o);
            for (auto [s, value] :
                 std::vector<std::pair<const char*, const char*>> { { "Frequency", "0.1904762089252472" },
                                                                    { "Detune", "0.0" },
                                                                    { "PulseWidth", "0.5" },
                                                                    { "TriangleOn", "0.0" },
                                                                    { "SawOn", "1.0" },
                                                                    { "PulseOn", "0.0" },
                                                                    { "Volume", "1.0" },
                                                                    { "KeyInput", "1.0" },
                                                                    { "LagInput", "0.0" },
                                                                    { "VibOn", "0.0" },
                                                                    { "PBendOn", "1.0" } })
                add (O + s, value);

            // The second oscillator has two more parameters, 11 + 13 = 24 for the pair. The comma
            // keeps both calls under the if; as two statements without braces, HardSync would be
            // added for both oscillators.
            if (o == 2)
                add (O + "NoiseOn", "0.0"), add (O + "HardSync", "0.0");
        }

        add (V + "VCFVibOn", "0.0");
        add (V + "VCFPBendOn", "0.0");
        // The last two arguments are the source and amount of a default routing. An amount of 0.0
        // still produces a full block in the document, so it is not the same as having no routing.
        add (V + "VCFFrequency", "2.0", "12", "0.0");
        add (V + "VCFResonance", "0.0");
        add (V + "VCFMode", "3.0");
        add (V + "VCFVCA1", "0.0", "11", "1.0");
        add (V + "VCFVCA2", "1.0");
        add (V + "VCFKeyInput", "0.0");
        add (V + "VCFLagInput", "0.0");

        // Each envelope adds twelve parameters: five times and levels, Amp and six switches.
        for (int e = 1; e <= 5; ++e)
        {
            const auto E = V + "ENV" + std::to_string (e);
            add (E + "DelayTime", "0.0");
            add (E + "AttackTime", "0.0");
            add (E + "DecayTime", "0.1587301641702652");
            // The two defaults differ from the eighth decimal place on. Both spellings are needed
            // because the document is compared as text, not as numbers.
            add (E + "SustainLevel", e <= 2 ? "0.4761905074119568" : "0.4761904776096344");
            add (E + "ReleaseTime", "0.1587301641702652");
            // Both branches are calls returning void, which lets the conditional stand as a
            // statement. Envelopes 1 and 2 have a default routing; with VCFFrequency and VCFVCA1
            // that makes four per voice and 4 * 12 = 48 in the document.
            e <= 2 ? add (E + "Amp", "1.0", "2", "0.0") : add (E + "Amp", "1.0");

            // s is a plain character pointer, so it is made a string first; comparing it directly
            // with the literal would compare addresses.
            for (auto s : { "MultiOn", "ResetOn", "FreeOn", "DADROn", "LFOTrigOn", "GatedOn" })
                add (E + s, std::string (s) == "MultiOn" ? "1.0" : "0.0");
        }

        for (int l = 1; l <= 5; ++l)
        {
            const auto L = V + "LFO" + std::to_string (l);
            for (auto [s, value] : std::vector<std::pair<const char*, const char*>> { { "Rate", "0.523809552192688" },
                                                                                      { "Phase", "0.0" },
                                                                                      { "Shape", "0.0" },
                                                                                      { "Smooth", "0.0" },
                                                                                      { "Amp", "1.0" },
                                                                                      { "RateSync", "0.0" },
                                                                                      { "Retrigger", "0.0" },
                                                                                      { "SampleAndHoldInput", "0.0" } })
                add (L + s, value);
        }

        // Tracker 1 differs from the other two in points 3 and 4, so the three cannot share one
        // table of values.
        for (int t = 1; t <= 3; ++t)
        {
            const auto T = V + "Tracker" + std::to_string (t);
            add (T + "Input", "1.0");
            add (T + "Point1", "0.0");
            add (T + "Point2", "0.2380952537059784");
            add (T + "Point3", t == 1 ? "0.4920635223388672" : "0.5");
            add (T + "Point4", t == 1 ? "0.7386792898178101" : "0.75");
            add (T + "Point5", "1.0");
            add (T + "Stepped", "0.0");
        }

        // The switches come in another order than in the envelopes, and before the rate; the order
        // has to follow the document.
        for (int r = 1; r <= 4; ++r)
        {
            const auto R = V + "Ramp" + std::to_string (r);
            for (auto [s, value] : std::vector<std::pair<const char*, const char*>> { { "LFOTrigOn", "0.0" },
                                                                                      { "GatedOn", "0.0" },
                                                                                      { "MultiOn", "0.0" },
                                                                                      { "RateSync", "0.0" },
                                                                                      { "Rate", "0.0" },
                                                                                      { "Curve", "0.0" },
                                                                                      { "Amp", "1.0" } })
                add (R + s, value);
        }
    }

    // These 27 have no prefix. Rate, Shape, Smooth and Amp also end the ids of the LFOs, so an id
    // has to be compared whole and not by its ending. The Vib entries begin with V but belong to
    // no voice.
    for (auto [id, value] :
         std::vector<std::pair<const char*, const char*>> { { "Rate", "0.5" },
                                                            { "Shape", "0.0" },
                                                            { "Smooth", "0.0" },
                                                            { "Amp", "0.0" },
                                                            { "VibRateModSource", "0.0" },
                                                            { "VibRateModDepth", "0.0" },
                                                            { "VibAmpModSource", "0.0" },
                                                            { "VibAmpModDepth", "0.0" },
                                                            { "DelayTimeLeft", "0.4000000059604645" },
                                                            { "DelayTimeRight", "0.4000000059604645" },
                                                            { "DelayHPF", "0.5" },
                                                            { "DelayFeedback", "0.5" },
                                                            { "DelayVolume", "0.2957788109779358" },
                                                            { "DelaySync", "1.0" },
                                                            { "DelayTimeLink", "0.0" },
                                                            { "DelayCrossfeed", "0.0" },
                                                            { "DelayModFreq", "0.5" },
                                                            { "DelayModDepth", "0.3968254327774048" },
                                                            { "DelayToggle", "0.0" },
                                                            { "ReverbPredelay", "0.07999999821186066" },
                                                            { "ReverbSize", "0.6100000143051147" },
                                                            { "ReverbDecay", "0.449999988079071" },
                                                            { "ReverbDamping", "0.0" },
                                                            { "ReverbModFreq", "1.528476357460022" },
                                                            { "ReverbModDepth", "0.25" },
                                                            { "ReverbMix", "0.4899999797344208" },
                                                            { "ReverbToggle", "0.0" } })
        add (id, value);

    // Six zones with six parameters each close the list.
    for (int z = 1; z <= 6; ++z)
    {
        const auto Z = "Zone" + std::to_string (z);
        for (auto [s, value] : std::vector<std::pair<const char*, const char*>> { { "Enable", "1.0" },
                                                                                  { "RangeLow", "0.0" },
                                                                                  { "RangeHigh", "127.0" },
                                                                                  { "KeyMode", "0.0" },
                                                                                  { "ArpRate", "0.0" },
                                                                                  { "ArpDirection", "0.0" } })
            add (Z + s, value);
    }

    return p;
}

// Builds the whole document as lines without line ends. Seven lines come first, then one for each
// of the 2445 parameters plus four more for each of the 48 routings, then three to finish: 7 +
// 2445 + 192 + 3 = 2647.
std::vector<std::string> expectedDocumentLines()
{
    // The metadata element spans three of these lines, and the blank line after the declaration
    // counts as a line too.
    std::vector<std::string> lines = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "",
        "<patch>",
        R"(  <metadata name="doz2ede_template" author="Quorrin Software" collection="User" notes="Template for doz2ede conversion.")",
        R"(            category="" types="" timbres="" favourite="0" instrument="Pellidor")",
        R"(            instrument-version="0.0.6"/>)",
        "  <parameter_data>",
    };

    for (const auto& p : expectedParameters())
    {
        // The part shared by both forms; what follows decides between a self-closing line and an
        // opening one.
        const auto head = "    <PARAM id=\"" + p.id + "\" value=\"" + p.value + "\"";

        if (p.routingSource.empty())
        {
            lines.push_back (head + "/>");
            continue;
        }

        // With a routing, one parameter takes five lines: the opening tag, the MODULATION pair
        // around a single mapping in slot 0, and the closing tag.
        lines.push_back (head + ">");
        lines.push_back ("      <MODULATION>");
        lines.push_back ("        <MAPPING slot=\"0\" source=\"" + p.routingSource + "\" amt=\"" + p.routingAmount +
                         "\" quant=\"0\"/>");
        lines.push_back ("      </MODULATION>");
        lines.push_back ("    </PARAM>");
    }

    lines.push_back ("  </parameter_data>");
    lines.push_back ("</patch>");
    lines.push_back (""); // after the final line end
    return lines;
}

} // namespace

TEST (PresetTemplate, EmbeddedDocumentHoldsTheInstrumentsParameterSet)
{
    const auto params = expectedParameters();
    // Checks the expected list itself first, so that a slip in the tables above shows as a wrong
    // count here and not as a difference in the template.
    ASSERT_EQ (params.size(), 2445u);
    EXPECT_EQ (std::count_if (params.begin(), params.end(), [] (const Param& p) { return !p.routingSource.empty(); }),
               48);

    const auto& t = getTemplate();
    const auto expected = expectedDocumentLines();
    // The sizes have to agree before the loops below index both sides with the same i. ASSERT ends
    // the test here, where EXPECT would go on and could read past the end.
    ASSERT_EQ (t.lines.size(), 2647u);
    ASSERT_EQ (t.lines.size(), expected.size());

    // Stops at the first difference, since one inserted line would shift all that follow. The
    // number printed counts from 1, as an editor does.
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ (t.lines[i].text, expected[i]) << "line " << i + 1;

    ASSERT_EQ (t.ids.size(), params.size());

    for (size_t i = 0; i < params.size(); ++i)
        ASSERT_EQ (t.ids[i], params[i].id) << "parameter " << i;

    // As many distinct ids as ids in total, so none occurs twice.
    EXPECT_EQ (t.idSet.size(), 2445u);
}

TEST (PresetTemplate, LinesAreClassifiedForTheRenderer)
{
    const auto& t = getTemplate();
    int params = 0, open = 0, closes = 0, voices = 0;

    for (const auto& line : t.lines)
    {
        // Four counts over the same lines. A parameter that is not self-closing needs a closing
        // line of its own, so open and closes have to agree.
        params += line.isParam ? 1 : 0;
        open += line.isParam && !line.selfClosing ? 1 : 0;
        closes += line.isClose ? 1 : 0;
        voices += line.isVoice ? 1 : 0;
    }

    EXPECT_EQ (params, 2445);
    EXPECT_EQ (open, 48);
    EXPECT_EQ (closes, 48);
    // 12 * 197 = 2364, which leaves 81 parameters outside the voices.
    EXPECT_EQ (voices, 12 * 197);

    // Returns a reference into the template, found by a linear search for the first match. An
    // empty id is no useful argument, because lines that are not parameters have an empty paramId.
    const auto find = [&t] (const std::string& id) -> const TemplateLine&
    {
        for (const auto& l : t.lines)
            if (l.paramId == id)
                return l;
        // There is no line to refer to when the id is absent; the exception makes the test fail
        // with that id as its message.
        throw std::runtime_error (id);
    };

    const auto& vcf = find ("V12VCFFrequency");
    EXPECT_TRUE (vcf.isVoice);
    // Both digits belong to the voice number, because text that can serve as suffix still follows
    // them.
    EXPECT_EQ (vcf.voice, 12);
    EXPECT_EQ (vcf.suffix, "VCFFrequency");
    EXPECT_FALSE (vcf.selfClosing);
    EXPECT_EQ (vcf.indent, "    ");
    // Starting with V is not enough for a voice parameter: a digit has to come next.
    EXPECT_FALSE (find ("VibRateModSource").isVoice);
    EXPECT_FALSE (find ("Zone1Enable").isVoice);
}

TEST (PresetTemplate, ParamLineGrammar)
{
    struct Case
    {
        const char* text;
        bool isParam, selfClosing, isVoice;
        const char* paramId;
        int64_t voice;
        const char* suffix;
    };

    // Blanks may surround the element, but other text after it, an empty id or an unclosed value
    // makes the line no parameter at all. A voice id needs V, digits and at least one character of
    // suffix. So V12 gives up its last digit and reads as voice 1 with suffix 2, while V7 has
    // nothing to spare and is no voice. The number 1234567 is reported as 1000000.
    const Case cases[] = {
        { R"(  <PARAM id="V3LFO2Rate" value="0.5"/>)", true, true, true, "V3LFO2Rate", 3, "LFO2Rate" },
        { "\t<PARAM id=\"X\" value=\"\" / >", false, false, false, "", 0, "" },
        { R"(<PARAM id="X" value="1" >  )", true, false, false, "X", 0, "" },
        { R"(<PARAM id="" value="1"/>)", false, false, false, "", 0, "" },
        { R"(<PARAM id="V12" value="1"/>)", true, true, true, "V12", 1, "2" },
        { R"(<PARAM id="V1234567X" value="1"/>)", true, true, true, "V1234567X", 1000000, "X" },
        { R"(<PARAM id="V7" value="1"/>)", true, true, false, "V7", 0, "" },
        { R"(<PARAM id="Vx1" value="1"/>)", true, true, false, "Vx1", 0, "" },
        { R"(<PARAM id="A" value="1"/> x)", false, false, false, "", 0, "" },
        { R"(<PARAM id="A" value="1)", false, false, false, "", 0, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto t = parseTemplate (c.text, std::strlen (c.text));
        // The texts contain no line end, so the first line is the whole case.
        const auto& line = t.lines.front();
        EXPECT_EQ (line.isParam, c.isParam);
        EXPECT_EQ (line.selfClosing, c.selfClosing);
        EXPECT_EQ (line.isVoice, c.isVoice);
        EXPECT_EQ (line.paramId, c.paramId);
        EXPECT_EQ (line.voice, c.voice);
        EXPECT_EQ (line.suffix, c.suffix);
    }
}

TEST (PresetTemplate, IdsAreFoundAnywhereOnALine)
{
    struct Case
    {
        const char* text;
        bool hasId;
        const char* id;
    };

    // The first id that is complete and not empty wins: an empty one is passed over in favour of a
    // later B, and one without its closing quote is not found. The tag is matched with its case.
    // Text before the element does not matter here, unlike in the line grammar above.
    const Case cases[] = {
        { R"(x <PARAM id="A" <PARAM id="B")", true, "A" },
        { R"(<PARAM id="" value="1" <PARAM id="B"/>)", true, "B" },
        { R"(<PARAM id=")", false, "" },
        { R"(<PARAM id="open)", false, "" },
        { R"(<param id="A"/>)", false, "" },
    };

    for (const auto& c : cases)
    {
        // Fresh for each case, so the second check also shows that a failed search leaves it
        // empty.
        std::string id;
        EXPECT_EQ (findParamId (c.text, id), c.hasId) << c.text;
        EXPECT_EQ (id, c.id) << c.text;
    }
}

TEST (PresetTemplate, LineEndsAreNormalised)
{
    // Holds each kind of line end. CR LF counts as one, which is why no empty line appears between
    // a and b, while the two LF in a row do give one. The size excludes the terminating NUL, which
    // would otherwise become part of the last line.
    const char text[] = "a\r\nb\rc\n\nd";
    const auto t = parseTemplate (text, sizeof (text) - 1);
    std::vector<std::string> lines;

    for (const auto& l : t.lines)
        lines.push_back (l.text);

    EXPECT_EQ (lines, (std::vector<std::string> { "a", "b", "c", "", "d" }));
    // The lengths are written out: 10 is the tag's 8 characters with a blank and a tab, 9 is the
    // tag with the x. Blanks around a closing tag are accepted, other text is not.
    EXPECT_TRUE (parseTemplate (" </PARAM>\t", 10).lines.front().isClose);
    EXPECT_FALSE (parseTemplate ("</PARAM>x", 9).lines.front().isClose);
}

TEST (PresetTemplate, ConcurrentFirstCallersShareOneTemplate)
{
    // ctest runs every test in a process of its own, so these threads are the
    // first callers: they must all wait for the one build and see the same result.
    std::vector<std::thread> threads;
    // One slot per thread, created before the threads start, so they write without a lock and the
    // vector is never resized under them.
    std::vector<const Template*> seen (8, nullptr);

    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back ([&seen, i] { seen[i] = &getTemplate(); });

    for (auto& t : threads)
        t.join();

    for (const auto* t : seen)
    {
        // The same address proves that one object is shared; equal contents alone would also fit
        // eight separate copies.
        EXPECT_EQ (t, seen.front());
        EXPECT_EQ (t->ids.size(), 2445u);
    }
}
