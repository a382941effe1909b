#pragma once

#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace quorrin::gui::test
{

/** Names a parameterised case after the name field of its parameter. */
struct CaseName
{
    template <typename Param>
    std::string operator() (const ::testing::TestParamInfo<Param>& caseInfo) const
    {
        return caseInfo.param.name;
    }
};

/** Paints a component and its children into a new transparent ARGB image of its size. */
juce::Image renderComponent (juce::Component&);

/** The colour of one pixel, as 0xAARRGGBB, for readable failure messages. */
juce::uint32 argbAt (const juce::Image&, int x, int y);

/**
    The global look-and-feel with the two house typefaces loaded from the repository's
    font files, so that text renders the same on machines without any installed font.
*/
class HouseFontsLookAndFeel : public GlobalLookAndFeel
{
public:
    HouseFontsLookAndFeel();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

private:
    juce::Typeface::Ptr displayTypeface, sansTypeface;
};

/**
    Installs a HouseFontsLookAndFeel as the framework default for its lifetime, and
    empties the typeface cache on the way in and out so that no face resolved under
    another look-and-feel is reused.
*/
class ScopedHouseFonts
{
public:
    ScopedHouseFonts();
    ~ScopedHouseFonts();

    HouseFontsLookAndFeel& getLookAndFeel() noexcept { return lookAndFeel; }

private:
    HouseFontsLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE (ScopedHouseFonts)
};

/**
    How a text of one colour was drawn over a plain fill: for each pixel of an area
    that differs from the fill, the share of the text colour mixed in (0 to 1) if the
    pixel is such a mix, or a foreign pixel otherwise.
*/
struct TextInk
{
    float maxCoverage = 0.0f;
    int foreignPixels = 0;
    int inkedPixels = 0;
};

TextInk measureTextInk (const juce::Image&, juce::Rectangle<int> area, juce::Colour fill, juce::Colour text);

/** The longest horizontal run of pixels in an area whose text coverage is at least one half. */
int longestInkRun (const juce::Image&, juce::Rectangle<int> area, juce::Colour fill, juce::Colour text);

/**
    A top-level component with a peer that needs no display, so that keyboard focus
    and mouse and key events work exactly as on screen, headless.
*/
class HeadlessWindow : public juce::Component
{
public:
    explicit HeadlessWindow (juce::Rectangle<int> bounds);
    ~HeadlessWindow() override;

    /** Sends a left click (press and release) at a point in this window. */
    void click (juce::Point<int> position);

    /** Sends a key press to the component that has the keyboard focus. */
    bool pressKey (const juce::KeyPress&);

protected:
    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindowToAttachTo) override;

private:
    juce::int64 eventTime = 1000;
};

} // namespace quorrin::gui::test
