/*
 * Pins down the values that the interface code shares: colour identifiers, palette colours and
 * house fonts. An identifier is a number computed from its name text, and the tests compare it
 * with the framework's string hash, look for clashes and read it first from several threads at
 * once. The palette and the fonts are compared with literal values, so a deliberate change to them
 * has to be made here as well.
 */
#include <toolkit/gui/Quorrin_AlertComponentBase.h>
#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>
#include <toolkit/gui/Quorrin_TextButton.h>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace quorrin::gui
{
namespace
{

// Holds the addresses of the identifiers, not their values, so building the table converts none of
// them to a number. A new identifier must be added here to be covered by the tests below.
const std::vector<std::pair<const ColourIdentifier*, const char*>>& identifierTable()
{
    static const std::vector<std::pair<const ColourIdentifier*, const char*>> table {
        { &TextButton::outlineColourId, "quorrin_textButton_outlineColourId" },
        { &TextButton::hoverButtonColourId, "quorrin_textButton_hoverButtonColourId" },
        { &TextButton::hoverOutlineColourId, "quorrin_textButton_hoverOutlineColourId" },
        { &TextButton::hoverTextColourId, "quorrin_textButton_hoverTextColourId" },
        { &TextButton::disabledColourId, "quorrin_textButton_disabledColourId" },
        { &TextButton::disabledTextColourId, "quorrin_textButton_disabledTextColourId" },
        { &AlertComponentBase::ColourIds::backgroundColourId, "quorrin_AlertComponentBase_backgroundColour" },
        { &AlertComponentBase::ColourIds::outlineColourId, "quorrin_AlertComponentBase_outlineColour" },
        { &AlertComponentBase::ColourIds::textColourId, "quorrin_AlertComponentBase_textColour" },
    };
    return table;
}

TEST (ColourIdentifiers, EqualTheFrameworkHashOfTheirNameTexts)
{
    for (const auto& [identifier, nameText] : identifierTable())
    {
        SCOPED_TRACE (nameText);
        EXPECT_EQ ((int) *identifier, juce::String (nameText).hashCode());
        EXPECT_STREQ (identifier->getNameText(), nameText);
    }

    // Compares addresses, because a second identifier with the same name text would have an equal
    // value and go unnoticed.
    EXPECT_EQ (&AlertComponentBase::textColourId, &AlertComponentBase::ColourIds::textColourId);
}

TEST (ColourIdentifiers, RuleHashesCodePointsNotBytes)
{
    // h = 31 h + c over the code points: "é" is one code point (233) but two UTF-8 bytes.
    EXPECT_EQ (ColourIdentifier::fromNameText (""), 0);
    // For "ab" the rule gives 31 * 97 + 98 = 3105.
    EXPECT_EQ (ColourIdentifier::fromNameText ("ab"), 31 * 'a' + 'b');
    EXPECT_EQ (ColourIdentifier::fromNameText ("\xc3\xa9"), 233);

    // Mixes characters of two, three and four UTF-8 bytes with a tail long enough to overflow an
    // int, so the wrapping has to match the framework's too.
    const auto* mixed = "quorrin_\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e_colourWithAVeryLongNameThatWrapsAround";
    EXPECT_EQ (ColourIdentifier::fromNameText (mixed), juce::String (juce::CharPointer_UTF8 (mixed)).hashCode());
}

TEST (ColourIdentifiers, ArePairwiseDistinct)
{
    std::set<int> values;

    for (const auto& entry : identifierTable())
        values.insert (*entry.first);

    // A set drops repeated values, so the sizes agree only if no two identifiers share a number.
    // With a clash, setting one colour would also change the other.
    EXPECT_EQ (values.size(), identifierTable().size());
}

TEST (ColourIdentifiers, FirstUseFromManyThreadsGivesOneValue)
{
    // Its value is not read before the threads start, so they compete for the first conversion.
    static const ColourIdentifier fresh { "quorrin_test_freshColourId" };
    constexpr int numThreads = 8;
    std::vector<int> seen (numThreads, 0);
    std::vector<std::thread> threads;

    // Each thread writes its own element of a vector that is already full size, so no lock is
    // needed.
    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back ([&seen, i] { seen[(size_t) i] = fresh; });

    // Joining makes the written values visible here, and destroying a thread that was not joined
    // would end the program.
    for (auto& t : threads)
        t.join();

    for (auto value : seen)
        EXPECT_EQ (value, juce::String ("quorrin_test_freshColourId").hashCode());
}

TEST (GlobalStyleSheet, PaletteHoldsTheHouseColours)
{
    namespace Sheet = GlobalStyleSheet;
    // Names with and without the prefix are different colours: n_MediumGrey is 0xff474747 but
    // MediumGrey is 0xff2b2b2b.
    const std::vector<std::tuple<const char*, juce::Colour, juce::uint32>> palette {
        { "n_DarkestGrey", Sheet::n_DarkestGrey, 0xff1a1a1a },
        { "n_DarkGrey", Sheet::n_DarkGrey, 0xff333333 },
        { "n_MediumGrey", Sheet::n_MediumGrey, 0xff474747 },
        { "n_MediumLightGrey", Sheet::n_MediumLightGrey, 0xff666666 },
        { "n_MediumLighterGrey", Sheet::n_MediumLighterGrey, 0xff808080 },
        { "n_LightGrey", Sheet::n_LightGrey, 0xffcccccc },
        { "n_Yellow", Sheet::n_Yellow, 0xffffb047 },
        { "n_Orange", Sheet::n_Orange, 0xffb50500 },
        { "n_LightOrange", Sheet::n_LightOrange, 0xffff6e38 },
        { "n_Green", Sheet::n_Green, 0xff54d9ab },
        { "Gold", Sheet::Gold, 0xff998a46 },
        { "DarkGold", Sheet::DarkGold, 0xff7a6f39 },
        { "DarkerGold", Sheet::DarkerGold, 0xff3f3a1d },
        { "DuckEgg", Sheet::DuckEgg, 0xffb8d7db },
        { "LightestGrey", Sheet::LightestGrey, 0xff4f4e4e },
        { "LightGrey", Sheet::LightGrey, 0xff454546 },
        { "MediumGrey", Sheet::MediumGrey, 0xff2b2b2b },
        { "DarkGrey", Sheet::DarkGrey, 0xff1f201f },
        { "Green", Sheet::Green, 0xff14c92e },
        { "Red", Sheet::Red, 0xffea4936 },
        { "XModBlue", Sheet::XModBlue, 0xff13cce3 },
        { "Orange", Sheet::Orange, 0xfffe5000 },
        { "OffWhite", Sheet::OffWhite, 0xffe8e2d8 },
        { "White", Sheet::White, 0xffffffff },
    };

    for (const auto& [name, colour, argb] : palette)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (colour.getARGB(), argb);
    }
}

TEST (GlobalStyleSheet, FontsNameTheHouseTypefacesAtTheDefaultHeight)
{
    // Stores the functions rather than finished fonts, so the loop can ask for a second font after
    // changing the first.
    const std::vector<std::tuple<const char*, juce::Font (*)(), const char*>> makers {
        { "body", &GlobalStyleSheet::getBodyFont, "Funnel Sans" },
        { "headline", &GlobalStyleSheet::getHeadlineFont, "Funnel Display" },
    };

    for (const auto& [name, makeFont, typefaceName] : makers)
    {
        SCOPED_TRACE (name);
        auto font = makeFont();
        EXPECT_EQ (font.getTypefaceName(), typefaceName);
        EXPECT_EQ (font.getTypefaceStyle(), "Light");
        EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);

        // Resizing the returned font must not affect the next one, so a caller is free to modify
        // what it gets.
        font.setHeight (40.0f);
        EXPECT_FLOAT_EQ (makeFont().getHeight(), 14.0f);
    }
}

} // namespace
} // namespace quorrin::gui
