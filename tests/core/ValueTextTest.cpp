/*
 * Checks that the SyxToXml text helpers give the same result whatever the C locale: five decimals
 * and a point for doubles, a trailing .0 for integers, UTF-8 for code points and lower case for
 * ASCII letters. The format expectations run twice, first under the locale in force and then with
 * a decimal comma, which a guard object switches on and takes back when the test ends.
 */
#include <conversion/ValueText.h>

#include <gtest/gtest.h>

#include <clocale>

namespace
{

/** Switches the process to a locale with a decimal comma for one test. */
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
    {
        // A null locale only asks for the current name. It is copied into a string because a later
        // setlocale call may overwrite the buffer it points to.
        previous = std::setlocale (LC_ALL, nullptr);
        active = std::setlocale (LC_ALL, "de_DE.UTF-8") != nullptr;
    }

    ~DecimalCommaLocale() { std::setlocale (LC_ALL, previous.c_str()); }

    bool isActive() const { return active; }

private:
    std::string previous;
    bool active = false;
};

struct FmtCase
{
    double value;
    const char* text;
};

// The last digit is rounded, not cut: 12 / 63 = 0.190476 gives 0.19048.
const FmtCase fmtCases[] = {
    { 12.0 / 63.0, "0.19048" },
    { 127.0 / 127.0 * 2.0, "2.00000" },
    { -1.0 / 31.0 * 0.5, "-0.01613" },
    { -128.0 / 31.0 * 0.5, "-2.06452" },
    { 0.0, "0.00000" },
    { 1.0, "1.00000" },
    { -63.0 / 63.0, "-1.00000" },
    { 16.0 / 31.0, "0.51613" },
    { -2.0 / 3.0, "-0.66667" },
};

void expectFormats()
{
    for (const auto& c : fmtCases)
    {
        SCOPED_TRACE (c.text);
        EXPECT_EQ (SyxToXml::fmtC (c.value), c.text);
    }

    EXPECT_EQ (SyxToXml::intText (3), "3.0");
    EXPECT_EQ (SyxToXml::intText (-36), "-36.0");
    EXPECT_EQ (SyxToXml::intText (200), "200.0");
}

} // namespace

TEST (ValueText, ScaledValuesHaveFiveDecimalsAndAPoint)
{
    expectFormats();
}

TEST (ValueText, ScaledValuesIgnoreADecimalCommaLocale)
{
    DecimalCommaLocale locale;
    ASSERT_TRUE (locale.isActive()) << "the de_DE.UTF-8 locale is not installed (package locales-all)";

    char probe[16];
    // Proves that printf-style output really follows the comma locale; without this the checks
    // below could pass for the wrong reason.
    std::snprintf (probe, sizeof (probe), "%.1f", 0.5);
    ASSERT_STREQ (probe, "0,5") << "the locale does not use a decimal comma";

    expectFormats();
}

TEST (ValueText, Utf8EncodingCoversEveryLength)
{
    std::string text;

    for (auto cp : { U'A', U'\u00e9', U'\u20ac', U'\U0001F3B9' })
        SyxToXml::appendUtf8 (text, cp);

    EXPECT_EQ (text, "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9");
    EXPECT_EQ (SyxToXml::toCodePoints (SyxToXml::toJuce (U"A\u00e9\u20ac\U0001F3B9")), U"A\u00e9\u20ac\U0001F3B9");
}

TEST (ValueText, LowerCaseTouchesOnlyAsciiInEveryLocale)
{
    const auto mixed = juce::String (juce::CharPointer_UTF8 ("Bank_01_PAD \xc3\x84.XML"));
    const auto expected = juce::String (juce::CharPointer_UTF8 ("bank_01_pad \xc3\x84.xml"));

    EXPECT_EQ (SyxToXml::toLowerAscii (mixed), expected);

    DecimalCommaLocale locale;
    EXPECT_EQ (SyxToXml::toLowerAscii (mixed), expected);
}
