// Compares the presets of a small mixed dump with the documents kept in
// tests/golden. After a deliberate change of the output, rewrite them with
//     PELLIDOR_UPDATE_GOLDEN=1 build/tests/pellidor_core_tests --gtest_filter='GoldenPreset*'
// and review the difference before committing it.

#include <conversion/SyxToXml.h>
#include <support/SysexFixtures.h>

#include <gtest/gtest.h>

using namespace fixtures;

namespace
{

juce::File goldenFolder()
{
    return juce::File (PELLIDOR_SOURCE_DIR).getChildFile ("tests/golden");
}

bool updating()
{
    return juce::SystemStats::getEnvironmentVariable ("PELLIDOR_UPDATE_GOLDEN", {}) == "1";
}

Bytes goldenDump()
{
    auto modulated = singleData ("FM BELL", 4);
    modulated[18] = 40; // FM amount
    modulated[19] = 1;  // to the filter
    const uint8_t routings[] = { 24, 0xc5, 45, 12, 0x3f, 45, 5, 0x41, 20 };
    std::copy (std::begin (routings), std::end (routings), modulated.begin() + 128 + 9);

    return concat ({ single (xpander, 0, singleData ("BRASS 1", 1)), single (xpander, 1, modulated),
                     multi (xpander, 2, multiData (xpander, "LAYER", { 0, 1, 1, 0, 7, 120 })),
                     multi (pellidor, 3, multiData (pellidor, "SPLIT", { 1, 0, 1, 0 })) });
}

} // namespace

TEST (GoldenPreset, MixedDumpRendersTheKeptDocuments)
{
    const auto dump = goldenDump();
    const auto result = SyxToXml::convert (dump.data(), dump.size(), "Golden.syx");
    ASSERT_TRUE (result.ok) << result.error;
    ASSERT_EQ (result.patches.size(), 4u);

    for (const auto& patch : result.patches)
    {
        const auto file = goldenFolder().getChildFile (patch.name + ".xml");
        SCOPED_TRACE (file.getFullPathName().toStdString());

        if (updating())
        {
            ASSERT_TRUE (file.replaceWithData (patch.xml.data(), patch.xml.size()));
            continue;
        }

        juce::MemoryBlock kept;
        ASSERT_TRUE (file.loadFileAsData (kept)) << "missing golden file";
        EXPECT_TRUE (std::string (static_cast<const char*> (kept.getData()), kept.getSize()) == patch.xml)
            << "the preset differs from its golden file";
    }
}
