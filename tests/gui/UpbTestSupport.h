#pragma once

#include "GuiTestSupport.h"

#include <toolkit/upb/Quorrin_UPB_LookAndFeel.h>

#include <functional>

namespace quorrin::upb::test
{

/** Runs a drawing into a new transparent ARGB image of the given size. */
juce::Image drawInto (int width, int height, const std::function<void (juce::Graphics&)>& drawing);

/** True if both images have the same size and exactly the same pixels. */
bool samePixels (const juce::Image&, const juce::Image&);

/** The smallest rectangle holding every pixel of an area that is not fully transparent. */
juce::Rectangle<int> inkBounds (const juce::Image&, juce::Rectangle<int> area);

/** Whether an area shows ink of exactly one colour over a plain fill: some pixel has the
    ink colour itself (full coverage), and every other pixel lies between fill and ink.
    Over a transparent fill only the pixels that are at least half covered are compared.
*/
::testing::AssertionResult isInkOf (const juce::Image&, juce::Rectangle<int> area, juce::Colour fill, juce::Colour ink);

/** True if every channel of two colours differs by at most a tolerance, as the rounding of
    premultiplied pixels with a low alpha requires.
*/
bool nearColour (juce::Colour, juce::Colour, int tolerance = 2);

/** True if some pixel of the image has exactly this colour. */
bool containsColour (const juce::Image&, juce::Colour);

/** A UPB look-and-feel with its colour table written, as every UPB widget gets it. */
class InitialisedLookAndFeel : public LookAndFeel
{
public:
    InitialisedLookAndFeel() { initColours(); }
};

} // namespace quorrin::upb::test
