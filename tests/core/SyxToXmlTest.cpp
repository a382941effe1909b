/*
 * Checks SyxToXml, which converts the bytes of a SysEx file into named XML patches plus a log,
 * without touching the disk. The tests build a file from fixture messages, run it through
 * convertBytes and compare patch names, log lines and single PARAM entries. Singles are converted
 * before multis whatever their place in the file, because a multi finds the tones of its voices by
 * looking up singles by program. The expected logs also fix the parameter counts, so changing what
 * is written to the template means updating those numbers.
 */
#include <conversion/SyxToXml.h>
#include <support/SysexFixtures.h>

#include <gtest/gtest.h>

#include <random>
#include <thread>

using namespace fixtures;

namespace
{

// The file name is only text from which patch names and log lines are made; no such file has to
// exist. Without an exists callback, no output name counts as taken.
SyxToXml::Result convertBytes (const Bytes& bytes, const juce::String& fileName = "Bank.syx",
                               const SyxToXml::OutputExists& exists = {})
{
    return SyxToXml::convert (bytes.data(), bytes.size(), fileName, exists);
}

std::vector<std::string> names (const SyxToXml::Result& r)
{
    std::vector<std::string> result;

    for (const auto& p : r.patches)
        result.push_back (p.name.toStdString());

    return result;
}

// Searches the XML as text, so it depends on id and value being adjacent and in this order. The
// closing quote is part of the search, which keeps "6.0" from matching "6.05".
bool hasParam (const SyxToXml::Patch& p, const std::string& id, const std::string& value)
{
    return p.xml.find ("<PARAM id=\"" + id + "\" value=\"" + value + "\"") != std::string::npos;
}

// Carries the Pellidor model byte, while strings() carries the Xpander one. The number after the
// name varies the tone data, so different numbers give patches that can be told apart.
Bytes brass()
{
    return single (pellidor, 5, singleData ("BRASS 1", 1));
}
Bytes strings()
{
    return single (xpander, 6, singleData ("STRINGS", 2));
}
// The list holds the program numbers of the voices: voice 1 plays program 5 (brass) and voice 2
// program 6 (strings). pellidorMulti() has them the other way round.
Bytes xpanderMulti (uint8_t program = 3)
{
    return multi (xpander, program, multiData (xpander, "LAYER", { 5, 6 }));
}
Bytes pellidorMulti (uint8_t program = 4)
{
    return multi (pellidor, program, multiData (pellidor, "SPLIT", { 6, 5 }));
}

const std::string noPatchError = "no Xpander/Pellidor single or multi patch found in file.\n"
                                 "       expected F0 10 02|04 01 00 (single) and/or F0 10 02|04 01 01 (multi)";

} // namespace

TEST (SyxToXml, FailuresEndTheConversionWithTheirText)
{
    auto onlyTruncated = brass();
    // Index 10 lies behind the header, so the message is still recognised as a single, now one
    // byte short at 398.
    onlyTruncated.erase (onlyTruncated.begin() + 10);
    // Leaves out the final F7 as well. Such a message never ends, so it is not even logged as
    // truncated.
    const auto unterminated = Bytes (onlyTruncated.begin(), onlyTruncated.end() - 1);

    struct Case
    {
        const char* what;
        Bytes bytes;
        juce::String fileName;
        std::string error;
        std::vector<std::string> log;
    };

    // The log is kept when a conversion fails: the truncated single leaves its warning beside the
    // error. The last case has valid bytes and fails only because an empty file name gives no
    // stem.
    const Case cases[] = {
        { "no F0",
          { 0x00, 0x10, 0xf7 },
          "A.syx",
          "no SysEx message found (no F0 start byte): not an Oberheim patch file",
          {} },
        { "other messages only",
          { 0xf0, 0x43, 0x00, 0x01, 0x00, 0xf7, 0xf0, 0x10, 0x02, 0x01, 0x02, 0x00, 0xf7 },
          "A.syx",
          noPatchError,
          {} },
        { "unterminated single", concat ({ { 0x01 }, unterminated }), "A.syx", noPatchError, {} },
        { "truncated single only",
          onlyTruncated,
          "A.syx",
          noPatchError,
          { "WARNING: skipping truncated single patch (need 399 bytes, got 398)" } },
        { "empty file name", brass(), "", "could not derive a patch name from input filename: ", {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = convertBytes (c.bytes, c.fileName);
        EXPECT_FALSE (r.ok);
        EXPECT_EQ (r.error.toStdString(), c.error);
        EXPECT_EQ (r.log, c.log);
        EXPECT_TRUE (r.patches.empty());
    }

    // A null pointer is reported as an empty file even with a size of 10. A valid pointer with
    // size 0, tested next, gets the missing F0 text instead.
    const auto empty = SyxToXml::convert (nullptr, 10, "Empty.syx");
    EXPECT_FALSE (empty.ok);
    EXPECT_EQ (empty.error, "file is empty: Empty.syx");

    const uint8_t none = 0;
    EXPECT_EQ (SyxToXml::convert (&none, 0, "Zero.syx").error,
               "no SysEx message found (no F0 start byte): not an Oberheim patch file");
}

TEST (SyxToXml, StemsComeFromTheFileName)
{
    // The last extension is removed, then dots and white space, including U+00A0 and U+3000,
    // become underscores. Leading dots do not start an extension, so ".syx" gives "_syx". The
    // literal with \xa0 is split in two because the following c would otherwise be read as another
    // hex digit.
    const std::pair<const char*, const char32_t*> cases[] = {
        { "my bank.old.syx", U"my_bank_old" },
        { ".syx", U"_syx" },
        { "..syx", U"__syx" },
        { "NoDot", U"NoDot" },
        { "a\tb\xc2\xa0"
          "c.syx",
          U"a_b_c" },
        { "x\xe3\x80\x80y.SYX", U"x_y" },
        { "caf\xc3\xa9.syx", U"caf\u00e9" },
        { "", U"" },
        { "trail.", U"trail" },
    };

    for (auto [fileName, stem] : cases)
        EXPECT_EQ (SyxToXml::deriveStem (juce::String::fromUTF8 (fileName)), stem) << fileName;
}

TEST (SyxToXml, SanitizedNamesKeepLettersDigitsDashAndUnderscore)
{
    // Underscores at the ends disappear but inner ones stay, even doubled: "__a__b__" gives
    // "a__b". Unlike deriveStem, this drops the accented letter. The result may be empty, and
    // callers must cope with that.
    const std::pair<const char32_t*, const char32_t*> cases[] = {
        { U"BRASS 1", U"BRASS_1" }, { U" *Pad* ", U"Pad" }, { U"__a__b__", U"a__b" }, { U"!!!", U"" },
        { U"caf\u00e9", U"caf" },   { U"a-b_c", U"a-b_c" },
    };

    for (auto [name, clean] : cases)
        EXPECT_EQ (SyxToXml::sanitize (name), clean);
}

TEST (SyxToXml, LoneSingleIsNamedAfterItsFile)
{
    // Stray bytes before the single and an unfinished F0 10 after it must not make it count as
    // more than one patch, or the name would get a number.
    const auto r = convertBytes (concat ({ { 0x00, 0x01 }, brass(), { 0x33, 0xf0, 0x10 } }), "Pad.syx");
    ASSERT_TRUE (r.ok) << r.error;
    ASSERT_EQ (names (r), std::vector<std::string> { "Pad" });
    // The whole log is this one line; a lone single gets no closing "Converted" line. The counts
    // add up to the template's size: 2018 + 427 = 2445.
    EXPECT_EQ (r.log,
               std::vector<std::string> {
                   "Wrote Pad.xml: single 'BRASS 1' (program 5) -> 6-voice across V1..V12; 2018 of 2445 "
                   "parameters written from SysEx, 36 mappings, 427 parameters preserved at template defaults" });

    const auto& p = r.patches[0];
    EXPECT_FALSE (p.isMulti);
    EXPECT_EQ (p.program, 5);
    // Compares with the single alone, without the stray bytes around it. Both temporaries live
    // until the end of the statement, so the pointer stays valid.
    EXPECT_EQ (p.sysex, juce::MemoryBlock (brass().data(), brass().size()));
    EXPECT_TRUE (hasParam (p, "ProcessorSag", "3.0"));
    EXPECT_TRUE (hasParam (p, "SinglePolyphony", "6.0"));
    EXPECT_NE (p.xml.find (R"(<metadata name="Pad" author="Quorrin Software" collection="Sysex" notes="")"),
               std::string::npos);
}

TEST (SyxToXml, TwelveVoiceMultisLeaveTheSinglesPolyphonyAlone)
{
    struct Case
    {
        const char* what;
        Bytes file;
        const char* device;
        int written;
    };

    // A Pellidor multi in the file makes it 12-voice, and one parameter fewer is written: 2017
    // instead of 2018. The first case shows that the Pellidor model byte of brass() alone does not
    // do this.
    const Case cases[] = {
        { "singles only", concat ({ brass(), strings() }), "6-voice", 2018 },
        { "Xpander multi", concat ({ brass(), strings(), xpanderMulti() }), "6-voice", 2018 },
        { "Pellidor multi too", concat ({ xpanderMulti(), brass(), strings(), pellidorMulti() }), "12-voice", 2017 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = convertBytes (c.file);
        ASSERT_TRUE (r.ok) << r.error;
        const auto written = std::to_string (c.written);
        const auto preserved = std::to_string (2445 - c.written);
        // The single is first in the log even in the case where a multi opens the file.
        EXPECT_EQ (r.log[0], "Wrote Bank_01_BRASS_1.xml: single 'BRASS 1' (program 5) -> " + std::string (c.device) +
                                 " across V1..V12; " + written +
                                 " of 2445 parameters written from SysEx, 36 "
                                 "mappings, " +
                                 preserved + " parameters preserved at template defaults");
        // When SinglePolyphony is not written, the template's own value of 12.0 remains.
        EXPECT_EQ (hasParam (r.patches[0], "SinglePolyphony", "6.0"), c.written == 2018);
        EXPECT_EQ (hasParam (r.patches[0], "SinglePolyphony", "12.0"), c.written == 2017);
    }
}

TEST (SyxToXml, MixedFileReportsEveryPatchInOrder)
{
    // A multi without data counts as erased. It is skipped with a warning but still uses up a
    // number.
    auto erased = multi (pellidor, 9, {});
    auto truncated = pellidorMulti (8);
    truncated.erase (truncated.begin() + 20);
    auto badVoice = multiData (pellidor, "A_B_", { 5, 100 });
    // The four Pellidor multis are numbered in file order, skipped ones included: SPLIT is M01,
    // the erased one M02, the truncated one M03 and A_B M04. The final single has an unknown model
    // and is ignored without a log line.
    const auto file = concat ({ pellidorMulti(),
                                brass(),
                                erased,
                                { 0x00 },
                                truncated,
                                strings(),
                                multi (pellidor, 7, badVoice),
                                single (0x07, 1, {}) });

    const auto r = convertBytes (file, "my bank.syx");
    ASSERT_TRUE (r.ok) << r.error;
    EXPECT_EQ (names (r), (std::vector<std::string> { "my_bank_01_BRASS_1", "my_bank_02_STRINGS", "my_bank_M01_SPLIT",
                                                      "my_bank_M04_A_B" }));

    // Both multis name programs for voices 1 and 2 only, so voices 3 to 12 ask for program 0,
    // which no single has. That gives ten warnings per multi.
    const auto missingVoices = [] (int program)
    {
        std::vector<std::string> lines;

        for (int v = 3; v <= 12; ++v)
            lines.push_back ("WARNING: multi program " + std::to_string (program) + ": voice " + std::to_string (v) +
                             ": single patch 0 not found in file, tone left at template");

        return lines;
    };

    // A Pellidor multi writes 6 mixer values per voice, 168 tone values per resolved
    // voice, and 29 overrides (multi switch, 6 zones of 4, vibrato 4).
    std::vector<std::string> expected = {
        "Wrote my_bank_01_BRASS_1.xml: single 'BRASS 1' (program 5) -> 12-voice across V1..V12; 2017 of 2445 "
        "parameters written from SysEx, 36 mappings, 428 parameters preserved at template defaults",
        "Wrote my_bank_02_STRINGS.xml: single 'STRINGS' (program 6) -> 12-voice across V1..V12; 2017 of 2445 "
        "parameters written from SysEx, 36 mappings, 428 parameters preserved at template defaults",
    };
    const auto add = [&expected] (const std::vector<std::string>& lines)
    { expected.insert (expected.end(), lines.begin(), lines.end()); };

    add (missingVoices (4));
    // Both voices find their single: 12 x 6 + 2 x 168 + 29 = 437 parameters, with 3 mappings for
    // each resolved voice.
    add ({ "Wrote my_bank_M01_SPLIT.xml: Pellidor multi 'SPLIT' (program 4) -> per-voice tones; 437 of 2445 "
           "parameters written from SysEx, 6 mappings, 2008 parameters preserved at template defaults",
           "WARNING: skipping erased/unprogrammed Pellidor multi at program 9",
           "WARNING: skipping Pellidor multi at program 8 (need 243 bytes, got 242)",
           "WARNING: multi program 7: voice 2: invalid patch number 100, left at template tone" });
    add (missingVoices (7));
    // Voice 2 asked for the invalid patch 100, so one tone is left: 12 x 6 + 168 + 29 = 269
    // parameters and 3 mappings. The two skipped multis are the erased and the truncated one.
    add ({ "Wrote my_bank_M04_A_B.xml: Pellidor multi 'A_B' (program 7) -> per-voice tones; 269 of 2445 "
           "parameters written from SysEx, 3 mappings, 2176 parameters preserved at template defaults",
           "Converted 2 single(s), 2 multi(s) (2 skipped) from my bank.syx" });

    EXPECT_EQ (r.log, expected);

    EXPECT_FALSE (r.patches[1].isMulti);
    EXPECT_TRUE (r.patches[2].isMulti);
    EXPECT_EQ (r.patches[3].program, 7);
}

TEST (SyxToXml, NamesAndNumberingOfSinglesAndMultis)
{
    auto unnamed = single (xpander, 9, singleData ("!!!", 3));

    struct Case
    {
        const char* what;
        Bytes file;
        std::vector<std::string> names;
    };

    // As soon as there is a second patch, singles get a running number, not their program: three
    // copies of program 5 become 01, 02 and 03. A name that sanitizes to nothing leaves just the
    // number, as in "Pad_02".
    const Case cases[] = {
        { "one single and one multi", concat ({ brass(), xpanderMulti() }), { "Pad_01_BRASS_1", "Pad_M01_LAYER" } },
        { "name sanitizes to nothing", concat ({ brass(), unnamed }), { "Pad_01_BRASS_1", "Pad_02" } },
        { "same program twice",
          concat ({ brass(), brass(), brass() }),
          { "Pad_01_BRASS_1", "Pad_02_BRASS_1", "Pad_03_BRASS_1" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto r = convertBytes (c.file, "Pad.syx");
        ASSERT_TRUE (r.ok) << r.error;
        EXPECT_EQ (names (r), c.names);
        // rfind with position 0 tests only the start of the string, so this asks whether the last
        // log line begins with "Converted ".
        EXPECT_EQ (r.log.back().rfind ("Converted ", 0), 0u);
    }
}

TEST (SyxToXml, MultisSeeTheLastSingleOfAProgram)
{
    const auto first = single (pellidor, 5, singleData ("FIRST", 1));
    const auto second = single (pellidor, 5, singleData ("SECOND", 9));
    // A single is spread over V1 to V12, so converting the second one alone shows what voice 2
    // should look like inside the multi.
    const auto lone = convertBytes (second, "x.syx");
    const auto r = convertBytes (concat ({ first, second, pellidorMulti() }));
    ASSERT_TRUE (r.ok) << r.error;
    ASSERT_EQ (r.patches.size(), 3u);

    // Voice 2 of the multi uses program 5: its tone is the second single's.
    const auto voice2 = [] (const std::string& xml)
    {
        std::string params;

        // Collects each tag whose id starts with V2VCO, up to its closing bracket. The quote
        // before V2 is part of the search, so V12 cannot match. Searching on from pos + 1 is what
        // moves the loop past the tag just found.
        for (auto pos = xml.find ("<PARAM id=\"V2VCO"); pos != std::string::npos;
             pos = xml.find ("<PARAM id=\"V2VCO", pos + 1))
            params += xml.substr (pos, xml.find ('>', pos) - pos);

        return params;
    };

    ASSERT_TRUE (lone.ok);
    EXPECT_EQ (voice2 (r.patches[2].xml), voice2 (lone.patches[0].xml));
    // Without this check, the comparison above would also pass if both strings were empty or both
    // singles sounded the same.
    EXPECT_NE (voice2 (r.patches[2].xml), voice2 (r.patches[0].xml));
}

TEST (SyxToXml, TakenOutputNamesGetTheNextFreeNumber)
{
    std::vector<juce::String> asked;
    // The callback gets the full output name with ".xml" and records it, so that the order and
    // number of questions can be checked too.
    const auto exists = [&asked] (const juce::String& name)
    {
        asked.push_back (name);
        return name == "Pad.xml" || name == "Pad (2).xml";
    };

    const auto r = convertBytes (brass(), "Pad.syx", exists);
    ASSERT_TRUE (r.ok) << r.error;
    EXPECT_EQ (names (r), std::vector<std::string> { "Pad (3)" });
    // Numbering starts at 2 and stops at the first free name; nothing is asked after "Pad
    // (3).xml".
    EXPECT_EQ (asked, (std::vector<juce::String> { "Pad.xml", "Pad (2).xml", "Pad (3).xml" }));
    EXPECT_EQ (r.log.front(), "WARNING: output exists for 'Pad'; writing as 'Pad (3)'");
    // The new number goes into the patch's metadata as well as its name, so the two agree.
    EXPECT_NE (r.patches[0].xml.find ("<metadata name=\"Pad (3)\""), std::string::npos);
}

TEST (SyxToXml, MultisWithoutSinglesAreSkippedOrKeepTemplateTones)
{
    const auto r = convertBytes (concat ({ multi (pellidor, 1, {}), multi (xpander, 2, {}) }), "M.syx");
    // A file with nothing but erased multis still succeeds, with no patches. Callers therefore
    // cannot take ok to mean that there is something to write.
    ASSERT_TRUE (r.ok) << r.error;
    EXPECT_TRUE (r.patches.empty());
    EXPECT_EQ (r.log, (std::vector<std::string> {
                          "WARNING: multi-mode patch(es) present but no single patches in file; tones cannot be "
                          "resolved (mixer/zone only where possible)",
                          "WARNING: skipping erased/unprogrammed Pellidor multi at program 1",
                          "WARNING: skipping erased/unprogrammed Xpander multi at program 2",
                          "Converted 0 single(s), 0 multi(s) (2 skipped) from M.syx" }));

    const auto x = convertBytes (xpanderMulti(), "X.syx");
    ASSERT_TRUE (x.ok) << x.error;
    ASSERT_EQ (names (x), std::vector<std::string> { "X_M01_LAYER" });
    // Searches the whole log because warnings surround this line. No voice finds its single, hence
    // 0 mappings, but the multi is still written with the template's tones.
    EXPECT_NE (std::find (x.log.begin(), x.log.end(),
                          "Wrote X_M01_LAYER.xml: Xpander multi 'LAYER' (program 3) -> voices 1-6; V7-V12 disabled at "
                          "template defaults; 62 of 2445 parameters written from SysEx, 0 mappings, 2383 parameters "
                          "preserved at template defaults"),
               x.log.end());
}

TEST (SyxToXml, TruncatedSinglesAreReportedWithTheirLength)
{
    auto shortSingle = brass();
    shortSingle.erase (shortSingle.begin() + 100);
    auto longSingle = brass();
    // Inserted before the F7, so the message stays one piece and is 400 bytes long. Too long is
    // rejected like too short, and with the same "truncated" text.
    longSingle.insert (longSingle.end() - 1, 0x00);

    const auto r = convertBytes (concat ({ shortSingle, longSingle, strings() }), "T.syx");
    ASSERT_TRUE (r.ok) << r.error;
    // Rejected singles are not counted, unlike skipped multis: one valid single remains, so it
    // takes the plain file name.
    EXPECT_EQ (names (r), std::vector<std::string> { "T" });
    ASSERT_EQ (r.log.size(), 3u);
    EXPECT_EQ (r.log[0], "WARNING: skipping truncated single patch (need 399 bytes, got 398)");
    EXPECT_EQ (r.log[1], "WARNING: skipping truncated single patch (need 399 bytes, got 400)");
}

TEST (SyxToXml, RandomBytesNeverBreakTheEngine)
{
    // A fixed seed makes each run use the same bytes, so a failure can be repeated.
    std::mt19937 random (20261222);
    const auto valid = concat ({ brass(), pellidorMulti() });

    for (int round = 0; round < 300; ++round)
    {
        auto bytes = valid;

        // Up to twelve bytes change. About a quarter of the new values are F7, which ends messages
        // early and so reaches the length checks more often.
        for (int i = 0; i < 12; ++i)
            bytes[random() % bytes.size()] = (uint8_t) (random() % 4 == 0 ? 0xf7 : random());

        // The new length runs from 0 to the full size, so files may break off in the middle of a
        // message or be empty.
        bytes.resize (random() % (bytes.size() + 1));
        const auto r = convertBytes (bytes, "R.syx");
        // Random input may succeed or fail, so only the result's own rules are checked: a failure
        // carries no patches, and ok holds exactly when there is no error text.
        EXPECT_TRUE (r.ok || r.patches.empty());
        EXPECT_EQ (r.ok, r.error.isEmpty());
    }
}

TEST (SyxToXml, ConcurrentConversionsGiveTheSerialResults)
{
    const auto file = concat ({ brass(), strings(), pellidorMulti(), xpanderMulti() });
    const auto serial = convertBytes (file);
    ASSERT_TRUE (serial.ok);

    // Sized before the threads start, because growing the vector later would invalidate the
    // references they hold.
    std::vector<SyxToXml::Result> results (6);
    std::vector<std::thread> threads;

    // Each thread writes to its own element and only reads the shared file, so the test itself
    // needs no lock.
    for (auto& r : results)
        threads.emplace_back ([&r, &file] { r = convertBytes (file); });

    // All threads must be finished before their results are read below.
    for (auto& t : threads)
        t.join();

    for (const auto& r : results)
    {
        EXPECT_EQ (r.log, serial.log);
        ASSERT_EQ (r.patches.size(), serial.patches.size());

        // Compares with == inside EXPECT_TRUE, so a failure prints the index and not two complete
        // XML texts.
        for (size_t i = 0; i < r.patches.size(); ++i)
            EXPECT_TRUE (r.patches[i].xml == serial.patches[i].xml) << i;
    }
}
