// The engine renders through a plan of the template and decodes into voice
// tables; the public functions keep the keyed records and the plain walk over
// the template lines. These tests hold the two to the same bytes on varied,
// seeded input: when one fails, the seed in its trace reproduces the input.

#include <conversion/MultiPatchDecoder.h>
#include <conversion/PresetRenderer.h>
#include <conversion/SinglePatchDecoder.h>
#include <conversion/SyxToXml.h>
#include <conversion/ValueText.h>
#include <support/SysexFixtures.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace SyxToXml;
using fixtures::Bytes;
using fixtures::SeededRandom;

namespace
{

// Holds everything one renderXml call reports, so two renderers can be compared in a single step.
// The counts start at -1, which keeps a count that was never stored apart from a real count of 0.
struct Rendered
{
    bool ok = false;
    std::string xml, error;
    int written = -1, mappings = -1;

    // Takes in the error text and both counts, so two failing renders are equal only if they fail
    // in the same way, and equal XML alone is not enough.
    bool operator== (const Rendered& other) const
    {
        return ok == other.ok && xml == other.xml && error == other.error && written == other.written &&
               mappings == other.mappings;
    }
};

/** Renders by the plain walk over the template's lines. */
Rendered renderPlain (const Template& tmpl, const VoiceRefs& voices, const Overrides& overrides,
                      const std::u32string& name, const std::u32string& notes = {})
{
    Rendered r;
    r.ok = renderXml (tmpl, voices, overrides, name, notes, r.xml, r.written, r.mappings, r.error);
    return r;
}

/** Renders from a plan. */
Rendered renderPlanned (const RenderPlan& plan, const VoiceRefs& voices, const Overrides& overrides,
                        const std::u32string& name, const std::u32string& notes = {})
{
    Rendered r;
    r.ok = renderXml (plan, voices, overrides, name, notes, r.xml, r.written, r.mappings, r.error);
    return r;
}

uint8_t randomModel (SeededRandom& random)
{
    return random.percent (50) ? fixtures::xpander : fixtures::pellidor;
}

/** A dump as users have them: singles with repeated programs, multis of both
    models that refer to singles present, absent or out of range, and now and
    then bytes beyond what the hardware sends, erased multis and cut messages.
*/
struct RandomDump
{
    Bytes bytes;
    bool hasPellidorMulti = false;

    explicit RandomDump (SeededRandom& random)
    {
        std::vector<Bytes> messages;
        std::vector<int> programs;

        // The count is drawn once, before the loop, and may be 0. Programs come from the narrow
        // range 0 to 20, so that up to ten singles can collide on one program and multis drawn
        // from the list find them.
        for (int i = random.between (0, 10); i > 0; --i)
        {
            const auto program = random.between (0, 20);
            // One single in four is filled with 196 raw bytes, which takes the decoders past the
            // values that the structured fixture would give.
            const auto data =
                random.percent (75) ? fixtures::randomSingleData (random) : fixtures::randomBytes (random, 196);
            messages.push_back (fixtures::single (randomModel (random), (uint8_t) program, data));
            programs.push_back (program);
        }

        for (int i = random.between (0, 6); i > 0; --i)
        {
            const auto model = randomModel (random);
            messages.push_back (
                fixtures::multi (model, (uint8_t) random.between (0, 127), multiData (model, random, programs)));
            // Set from the model alone, even if the multi turns out to be erased or cut.
            // referencePresets leaves out the SinglePolyphony override for the singles when this
            // is true.
            hasPellidorMulti = hasPellidorMulti || model == fixtures::pellidor;
        }

        // Dropping the byte at index 10 leaves the first message one byte short with its header
        // and end byte intact. That message is a single if the dump has one, otherwise a multi.
        if (!messages.empty() && random.percent (10))
            messages.front().erase (messages.front().begin() + 10);

        bytes = fixtures::concat (messages);
    }

    // The program list comes by value, so the extra program added here serves this multi only. It
    // also keeps the list from being empty in a dump without singles.
    static Bytes multiData (uint8_t model, SeededRandom& random, std::vector<int> programs)
    {
        const auto dataBytes = model == fixtures::xpander ? 58u : 118u;
        programs.push_back (random.between (0, 127));
        const auto kind = random.between (0, 9);

        // Of ten kinds, 0 to 5 give structured data, 6 to 8 raw random bytes and 9 all zeros,
        // which is the erased case.
        if (kind < 6)
            return fixtures::randomMultiData (model, random, programs);

        return kind < 9 ? fixtures::randomBytes (random, dataBytes) : Bytes (dataBytes, 0);
    }
};

/** The presets of a dump as the public decoders and the plain walk make them. */
std::vector<std::string> referencePresets (const RandomDump& dump, const Result& converted)
{
    // A first pass collects the singles under the program byte at index 5, before any multi is
    // decoded, so the place of a single relative to a multi does not matter. When a program
    // repeats, the later patch replaces the earlier one.
    SinglesByProgram singles;

    for (const auto& p : converted.patches)
        if (!p.isMulti)
            singles[static_cast<const uint8_t*> (p.sysex.getData())[5]] =
                ByteView (p.sysex.getData(), p.sysex.getSize());

    std::vector<std::string> presets;

    for (const auto& p : converted.patches)
    {
        const ByteView message (p.sysex.getData(), p.sysex.getSize());
        const auto name = toCodePoints (p.name);
        VoiceRefs voices;

        if (!p.isMulti)
        {
            const auto single = decodePatch (message);
            // A single has one tone, so each voice slot of the template points at the same record.
            voices.fill (&single.voice);
            size_t routings = 0;

            // Routings count only where their suffix also has a value. With three routings on a
            // suffix that has a value and two on one that has none, the sum is 3, and that becomes
            // the ProcessorSag text.
            for (const auto& [suffix, list] : single.voice.mods)
                routings += single.voice.values.count (suffix) > 0 ? list.size() : 0;

            Overrides overrides { { "ProcessorSag", intText ((long long) routings) } };

            if (!dump.hasPellidorMulti)
                overrides["SinglePolyphony"] = intText (6);

            presets.push_back (renderPlain (getTemplate(), voices, overrides, name).xml);
            continue;
        }

        std::vector<std::string> log;
        const auto multi = decodeMulti (message, singles, log);

        // An empty list cannot match the converted patches, which hold at least this one, so the
        // size check in the test fails for this seed.
        if (!multi)
            return {}; // convert wrote a preset that the decoder rejects

        // These pointers lead into the local multi, so the rendering has to happen before this
        // pass of the loop ends.
        for (size_t v = 0; v < voices.size(); ++v)
            voices[v] = &multi->voices[v];

        presets.push_back (renderPlain (getTemplate(), voices, multi->overrides, name).xml);
    }

    return presets;
}

/** Keyed records of the kind no decoder makes: any suffix of the template or
    none, odd value texts, routings with and without a value, empty routing
    lists, records shared by several voices and voices without one.
*/
struct RandomVoices
{
    // Owns the records that refs points into. A copy of this struct would still refer to the
    // records of the source, so build it in place and leave it there.
    std::array<VoiceData, numTemplateVoices> records;
    VoiceRefs refs {};
    Overrides overrides;
    std::u32string name, notes;

    RandomVoices (SeededRandom& random, const std::vector<std::string>& suffixes, const std::vector<std::string>& ids)
    {
        for (size_t v = 0; v < refs.size(); ++v)
        {
            // Kind 0 leaves the reference null, kind 1 shares the reference of an earlier voice,
            // which may itself be null, and the rest get a record of their own. Voice 0 has no
            // earlier voice, so kind 1 fills a record there too.
            const auto kind = random.between (0, 3);

            if (kind == 0)
                continue;

            if (kind == 1 && v > 0)
            {
                refs[v] = refs[(size_t) random.between (0, (int) v - 1)];
                continue;
            }

            fill (records[v], random, suffixes);
            refs[v] = &records[v];
        }

        // The test collects ids from the parameters that are not voice parameters, so the literal
        // adds a key from outside that list in about one draw of ten.
        for (int i = random.between (0, 30); i > 0; --i)
            overrides[random.percent (90) ? pick (ids, random) : "V3LFO1Rate"] = oddValue (random);

        name = oddName (random);
        notes = oddName (random);
    }

    // The list must not be empty, because the upper bound would then be -1.
    static const std::string& pick (const std::vector<std::string>& list, SeededRandom& random)
    {
        return list[(size_t) random.between (0, (int) list.size() - 1)];
    }

    // Seven draws in ten give a formatted number between about -42.86 and 42.86 (300 / 7). The
    // others are an empty text, markup, a bare quote, a ready-made entity or a very long number.
    // The last index, 6, has to follow the length of the array.
    static std::string oddValue (SeededRandom& random)
    {
        static const char* const texts[] = {
            "0.5", "", "1.00000", "<metadata name=\"x\" />", "a\"b", "&amp;", "123456789012345678901234567890"
        };
        return random.percent (70) ? fmtC (random.between (-300, 300) / 7.0) : texts[random.between (0, 6)];
    }

    // Mixes XML special characters, line breaks and tabs with characters of one, two, three and
    // four UTF-8 bytes. The name may be empty.
    static std::u32string oddName (SeededRandom& random)
    {
        static const std::u32string characters = U"Az09 _-.&<>\"'\t\n\r\u00e9\u4e2d\U0001F600";
        std::u32string text;

        for (int i = random.between (0, 10); i > 0; --i)
            text += characters[(size_t) random.between (0, (int) characters.size() - 1)];

        return text;
    }

    static void fill (VoiceData& voice, SeededRandom& random, const std::vector<std::string>& suffixes)
    {
        for (int i = random.between (0, 200); i > 0; --i)
            voice.values[random.percent (95) ? pick (suffixes, random) : "NoSuchSuffix"] = oddValue (random);

        for (int i = random.between (0, 10); i > 0; --i)
        {
            // Indexing creates the entry even when no routing follows, which is how empty lists
            // arise. Drawing the same suffix again appends to its list.
            auto& routings = voice.mods[pick (suffixes, random)];

            for (int j = random.between (0, 4); j > 0; --j)
                routings.push_back (
                    { random.between (-3, 9), random.between (-40, 40), oddValue (random), random.between (0, 1) });
        }
    }
};

} // namespace

TEST (FastPath, ConversionWritesWhatThePublicDecodersAndThePlainWalkWrite)
{
    for (uint64_t seed = 1; seed <= 150; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        SeededRandom random (seed);
        const RandomDump dump (random);
        const auto result = convert (dump.bytes.data(), dump.bytes.size(), "Seeded Bank.syx");

        // A dump that is refused as a whole has no presets to compare.
        if (!result.ok)
            continue;

        const auto reference = referencePresets (dump, result);
        // Must stop the test on a mismatch, since the loop below indexes both lists with one
        // counter.
        ASSERT_EQ (reference.size(), result.patches.size());

        for (size_t i = 0; i < reference.size(); ++i)
            ASSERT_TRUE (result.patches[i].xml == reference[i]) << "preset " << i << " differs";
    }
}

TEST (FastPath, PlannedRenderingWritesWhatThePlainWalkWrites)
{
    std::vector<std::string> suffixes, ids;

    // Voice parameters are gathered by suffix, as VoiceData keys them, and the others by their
    // full id, as Overrides keys them.
    for (const auto& line : getTemplate().lines)
    {
        if (line.isParam && line.isVoice)
            suffixes.push_back (line.suffix);
        else if (line.isParam)
            ids.push_back (line.paramId);
    }

    for (uint64_t seed = 1; seed <= 150; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        SeededRandom random (seed);
        const RandomVoices input (random, suffixes, ids);

        const auto plain = renderPlain (getTemplate(), input.refs, input.overrides, input.name, input.notes);
        Rendered planned;
        // This overload is given neither a template nor a plan, while the plain walk gets
        // getTemplate(), so both must work from the same template text.
        planned.ok = renderXml (input.refs, input.overrides, input.name, input.notes, planned.xml, planned.written,
                                planned.mappings, planned.error);
        ASSERT_TRUE (planned == plain);
    }
}

TEST (FastPath, APlanStandsInOnlyForTemplatesWhoseOutputItCanProve)
{
    struct Case
    {
        const char* what;
        const char* text;
        bool usable;
    };

    // The first case mixes CRLF, a bare CR and LF, and puts a PARAM inside an XML comment. The
    // cases marked false break the order or closing of lines that a plan relies on.
    const Case cases[] = {
        { "one of each kind of line",
          "<?xml?>\r\n<p>\n  <metadata name=\"t\" collection=\"User\" notes=\"n\"/>\r"
          "<PARAM id=\"A\" value=\"1\"/>\n<PARAM id=\"V1X\" value=\"1\">\n<MODULATION/>\n</PARAM>\n"
          "<PARAM id=\"V13X\" value=\"1\"/>\n<!-- <PARAM id=\"C\" -->\n</p>",
          true },
        { "no final line end", "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\"/>", true },
        { "an element without close swallows the rest",
          "<metadata name=\"\" />\n<PARAM id=\"A\" value=\"1\">\n<PARAM id=\"B\" value=\"1\"/>\n", false },
        { "metadata after the first parameter", "<PARAM id=\"A\" value=\"1\"/>\n<metadata name=\"\" />\n", false },
        { "metadata running into the parameters", "<metadata name=\"\"\n<PARAM id=\"A\" value=\"1\"/>\n", false },
        { "no metadata", "<patch>\n<PARAM id=\"A\" value=\"1\"/>\n", false },
        { "overlapping attributes", "<metadata notes=\"name=\" name=\"x\" collection=\"\"/>\n", true },
    };

    VoiceData voice;
    voice.values["X"] = "2.0";
    voice.mods["X"] = { { 0, 3, "0.5", 1 } };
    VoiceRefs voices;
    voices.fill (&voice);
    const Overrides overrides { { "A", "2.0" }, { "C", "3.0" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto tmpl = parseTemplate (c.text, std::strlen (c.text));
        const RenderPlan plan (tmpl);
        EXPECT_EQ (plan.usable(), c.usable);
        // Equality is required for unusable plans as well: rendering from one must still give what
        // the plain walk gives. The name carries both kinds of quote to exercise escaping.
        EXPECT_TRUE (renderPlanned (plan, voices, overrides, U"a\"b'") ==
                     renderPlain (tmpl, voices, overrides, U"a\"b'"));
    }

    // Equal output cannot show whether the plan was really used, since unusable plans match too,
    // so this is checked on its own.
    EXPECT_TRUE (RenderPlan::forEmbeddedTemplate().usable());
}
