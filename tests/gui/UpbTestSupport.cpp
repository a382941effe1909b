/*
 * Paints into off-screen images and examines them pixel by pixel, so that drawing code can be
 * tested without a window. drawInto() makes the image; the other functions compare images, measure
 * where ink lies or judge its colour. They read pixels one at a time, which suits small test
 * images.
 */
#include "UpbTestSupport.h"

#include <cstdlib>

namespace quorrin::upb::test
{

juce::Image drawInto (int width, int height, const std::function<void (juce::Graphics&)>& drawing)
{
    // The last argument clears the image, so a pixel that was not drawn on has an alpha of 0.
    juce::Image image (juce::Image::ARGB, width, height, true);
    {
        // The inner scope destroys the graphics context before the image is returned, so that its
        // drawing is finished by then.
        juce::Graphics g (image);
        drawing (g);
    }
    return image;
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Checked first, because the loops use the size of one image to read from both.
    if (a.getBounds() != b.getBounds())
        return false;

    for (auto y = 0; y < a.getHeight(); ++y)
        for (auto x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area)
{
    // Stays empty if the area has no ink. Ink at (3, 5) and (7, 6) alone gives (3, 5, 5, 2).
    juce::Rectangle<int> bounds;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
        for (auto x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                          : bounds.getUnion (juce::Rectangle<int> (x, y, 1, 1));

    return bounds;
}

namespace
{
constexpr int blendTolerance = 2;

bool channelBetween (juce::uint8 value, juce::uint8 a, juce::uint8 b)
{
    // The two ends may come in either order. Between 0x33 and 0xff, values from 49 to 257 pass.
    return (int) value >= juce::jmin ((int) a, (int) b) - blendTolerance &&
           (int) value <= juce::jmax ((int) a, (int) b) + blendTolerance;
}

bool liesBetween (juce::Colour pixel, juce::Colour fill, juce::Colour ink)
{
    // Over nothing, an edge pixel has the ink's colour with a lower alpha, so the alpha is made
    // opaque before comparing. This requires an opaque ink colour.
    if (fill.isTransparent())
        return pixel.getAlpha() < 128 || nearColour (pixel.withAlpha ((juce::uint8) 0xff), ink, 3);

    return channelBetween (pixel.getRed(), fill.getRed(), ink.getRed()) &&
           channelBetween (pixel.getGreen(), fill.getGreen(), ink.getGreen()) &&
           channelBetween (pixel.getBlue(), fill.getBlue(), ink.getBlue()) &&
           channelBetween (pixel.getAlpha(), fill.getAlpha(), ink.getAlpha());
}
} // namespace

::testing::AssertionResult isInkOf (const juce::Image& image, juce::Rectangle<int> area, juce::Colour fill,
                                    juce::Colour ink)
{
    auto fullyCovered = false;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
    {
        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            fullyCovered = fullyCovered || pixel == ink;

            if (!liesBetween (pixel, fill, ink))
                return ::testing::AssertionFailure()
                       << "pixel " << x << ", " << y << " is " << pixel.toDisplayString (true) << ", not between "
                       << fill.toDisplayString (true) << " and " << ink.toDisplayString (true);
        }
    }

    // Without this an area that shows only the fill would pass, since the fill lies between both
    // ends.
    if (!fullyCovered)
        return ::testing::AssertionFailure() << "no pixel is " << ink.toDisplayString (true);

    return ::testing::AssertionSuccess();
}

bool nearColour (juce::Colour a, juce::Colour b, int tolerance)
{
    const auto near = [tolerance] (juce::uint8 x, juce::uint8 y) { return std::abs ((int) x - (int) y) <= tolerance; };
    return near (a.getAlpha(), b.getAlpha()) && near (a.getRed(), b.getRed()) && near (a.getGreen(), b.getGreen()) &&
           near (a.getBlue(), b.getBlue());
}

bool containsColour (const juce::Image& image, juce::Colour colour)
{
    for (auto y = 0; y < image.getHeight(); ++y)
        for (auto x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) == colour)
                return true;

    return false;
}

} // namespace quorrin::upb::test
