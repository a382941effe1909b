#pragma once

#include <juce_graphics/juce_graphics.h>

/**
    The toolkit's house style: a fixed palette of named colours and the two fonts.

    The "n_" greys are the newer grey ramp; they differ from the older names of
    similar meaning (MediumGrey is darker than n_MediumGrey) and both sets are in use.
*/
namespace quorrin::gui::GlobalStyleSheet
{

inline const juce::Colour n_DarkestGrey { 0xff1a1a1a };
inline const juce::Colour n_DarkGrey { 0xff333333 };
inline const juce::Colour n_MediumGrey { 0xff474747 };
inline const juce::Colour n_MediumLightGrey { 0xff666666 };
inline const juce::Colour n_MediumLighterGrey { 0xff808080 };
inline const juce::Colour n_LightGrey { 0xffcccccc };
inline const juce::Colour n_Yellow { 0xffffb047 };
inline const juce::Colour n_Orange { 0xffb50500 };
inline const juce::Colour n_LightOrange { 0xffff6e38 };
inline const juce::Colour n_Green { 0xff54d9ab };
inline const juce::Colour Gold { 0xff998a46 };
inline const juce::Colour DarkGold { 0xff7a6f39 };
inline const juce::Colour DarkerGold { 0xff3f3a1d };
inline const juce::Colour DuckEgg { 0xffb8d7db };
inline const juce::Colour LightestGrey { 0xff4f4e4e };
inline const juce::Colour LightGrey { 0xff454546 };
inline const juce::Colour MediumGrey { 0xff2b2b2b };
inline const juce::Colour DarkGrey { 0xff1f201f };
inline const juce::Colour Green { 0xff14c92e };
inline const juce::Colour Red { 0xffea4936 };
inline const juce::Colour XModBlue { 0xff13cce3 };
inline const juce::Colour Orange { 0xfffe5000 };
inline const juce::Colour OffWhite { 0xffe8e2d8 };
inline const juce::Colour White { 0xffffffff };

/** Returns a new body font: "Funnel Sans" Light at the framework's default height.

    The typeface itself is supplied by the application's look-and-feel; callers set
    the height they need on the returned copy.
*/
juce::Font getBodyFont();

/** Returns a new headline font: "Funnel Display" Light at the framework's default height. */
juce::Font getHeadlineFont();

} // namespace quorrin::gui::GlobalStyleSheet
