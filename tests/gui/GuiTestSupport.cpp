/*
 * Lets components be painted, measured and clicked without a screen. Painting goes into a memory
 * image, and the ink measurements then judge each pixel by how far it lies between a fill and a
 * text colour. Fonts come from the source tree through a default look and feel that is installed
 * for a limited scope. For input, a window creates a peer that only remembers its bounds, and
 * events handed to that peer take the framework's normal route to the components.
 */
#include "GuiTestSupport.h"

#include <array>
#include <cmath>

namespace quorrin::gui::test
{

namespace
{
juce::Typeface::Ptr loadTypeface (const char* fileName)
{
    const auto file = juce::File (PELLIDOR_SOURCE_DIR).getChildFile ("resources/fonts").getChildFile (fileName);
    juce::MemoryBlock data;

    // ADD_FAILURE marks the test as failed but carries on; the ASSERT macros cannot be used in a
    // function that returns a value.
    if (!file.loadFileAsData (data))
        ADD_FAILURE() << "cannot read " << file.getFullPathName();

    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

// A peer that keeps its bounds and its focus in memory and draws nowhere.
class HeadlessPeer : public juce::ComponentPeer
{
public:
    HeadlessPeer (juce::Component& c, int windowStyleFlags)
        : juce::ComponentPeer (c, windowStyleFlags)
    {
    }

    using juce::ComponentPeer::globalToLocal;
    using juce::ComponentPeer::localToGlobal;

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    // Only stores the bounds and sends no moved or resized message back to the component.
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    // Overriding the point versions hides the base class's other overloads, which is why the using
    // declarations above bring them back.
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    // The point is relative to the peer, so the bounds are moved to the origin before the test.
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    // A frame size that is present but zero, as opposed to an empty optional, which would mean not
    // known yet.
    OptionalBorderSize getFrameSizeIfPresent() const override { return OptionalBorderSize { {} }; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    // True reports the change as made; on false juce would replace the peer with a new one.
    bool setAlwaysOnTop (bool) override { return true; }
    void toFront (bool) override {}
    void toBehind (juce::ComponentPeer*) override {}
    // juce checks this after calling grabFocus() and gives a component the keyboard focus only if
    // it is true. As grabFocus() does nothing here, false would keep focus from being set.
    bool isFocused() const override { return true; }
    void grabFocus() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

private:
    juce::Rectangle<int> bounds;
};

// Gives 0 at the fill and 1 at the text colour: pixel 100 between fill 200 and text 0 gives -100 /
// -200 = 0.5. The two must differ, or this divides by zero.
float shareOfText (juce::uint8 pixel, juce::uint8 fill, juce::uint8 text)
{
    return (float) ((int) pixel - (int) fill) / (float) ((int) text - (int) fill);
}

// The share of the text colour in a pixel, or a negative value if the pixel is no
// mix of fill and text. Channels where the two colours nearly agree say nothing.
float textCoverage (juce::Colour pixel, juce::Colour fill, juce::Colour text)
{
    constexpr int minimumContrast = 24;
    constexpr float tolerance = 0.08f;

    // One row per channel, holding pixel, fill and text. Alpha is left out, so an unpainted pixel
    // counts as black; measure over an opaque fill.
    const std::array<std::array<juce::uint8, 3>, 3> channels { { { pixel.getRed(), fill.getRed(), text.getRed() },
                                                                 { pixel.getGreen(), fill.getGreen(), text.getGreen() },
                                                                 { pixel.getBlue(), fill.getBlue(),
                                                                   text.getBlue() } } };
    // Start values beyond the valid range, so the first share replaces both. If every channel is
    // skipped they average to 0, meaning no text.
    auto low = 2.0f, high = -2.0f;

    for (const auto& [p, f, t] : channels)
    {
        // White on FFB047 has no contrast in red, so there the pixel need only stay within 12 of
        // the fill while green and blue give the share.
        if (std::abs ((int) t - (int) f) < minimumContrast)
        {
            if (std::abs ((int) p - (int) f) > minimumContrast / 2)
                return -1.0f;

            continue;
        }

        const auto share = shareOfText (p, f, t);
        low = juce::jmin (low, share);
        high = juce::jmax (high, share);
    }

    // A true blend has nearly the same share in each channel; a spread above 0.16 means that
    // another colour is mixed in.
    if (low < -tolerance || high > 1.0f + tolerance || high - low > 2.0f * tolerance)
        return -1.0f;

    return juce::jlimit (0.0f, 1.0f, (low + high) / 2.0f);
}
} // namespace

juce::Image renderComponent (juce::Component& component)
{
    // At least 1 by 1, because an image without area is not valid; a component without size gives
    // one empty pixel.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                       true);
    juce::Graphics g (image);
    // True ignores the component's own alpha, so its colours are read at full strength.
    component.paintEntireComponent (g, true);
    return image;
}

juce::uint32 argbAt (const juce::Image& image, int x, int y)
{
    // The colour comes back with premultiplication undone, so white at 40 percent reads
    // 0x66ffffff. A point outside the image reads as 0.
    return image.getPixelAt (x, y).getARGB();
}

HouseFontsLookAndFeel::HouseFontsLookAndFeel()
    : displayTypeface (loadTypeface ("FunnelDisplay-Light.ttf"))
    , sansTypeface (loadTypeface ("FunnelSans-Light.ttf"))
{
}

juce::Typeface::Ptr HouseFontsLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // Names without "Display" all get the sans typeface, so fonts installed on the machine play no
    // part.
    return font.getTypefaceName().containsIgnoreCase ("Display") ? displayTypeface : sansTypeface;
}

ScopedHouseFonts::ScopedHouseFonts()
{
    // Typefaces cached under another look and feel would otherwise be used again without asking
    // this one.
    juce::Typeface::clearTypefaceCache();
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
}

ScopedHouseFonts::~ScopedHouseFonts()
{
    // The default goes back before the member look and feel is destroyed; clearing the cache
    // afterwards keeps its typefaces out of later tests.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}

TextInk measureTextInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour fill, juce::Colour text)
{
    TextInk ink;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
    {
        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);

            // Exact fill is neither ink nor foreign. Other blends count as ink, however faint.
            if (pixel == fill)
                continue;

            const auto coverage = textCoverage (pixel, fill, text);

            if (coverage < 0.0f)
            {
                ++ink.foreignPixels;
                continue;
            }

            ++ink.inkedPixels;
            ink.maxCoverage = juce::jmax (ink.maxCoverage, coverage);
        }
    }

    return ink;
}

int longestInkRun (const juce::Image& image, juce::Rectangle<int> area, juce::Colour fill, juce::Colour text)
{
    auto longest = 0;

    for (auto y = area.getY(); y < area.getBottom(); ++y)
    {
        auto run = 0;

        for (auto x = area.getX(); x < area.getRight(); ++x)
        {
            // Faint and foreign pixels (-1) both end the run: shares of 0.9, 0.6, 0.2, 0.7 give a
            // longest run of 2.
            run = textCoverage (image.getPixelAt (x, y), fill, text) >= 0.5f ? run + 1 : 0;
            longest = juce::jmax (longest, run);
        }
    }

    return longest;
}

HeadlessWindow::HeadlessWindow (juce::Rectangle<int> bounds)
{
    setBounds (bounds);
    setVisible (true);
    // Calls createNewPeer() from the constructor, so this class's version runs even if a derived
    // class overrides it.
    addToDesktop (0);
}

HeadlessWindow::~HeadlessWindow()
{
    // Deletes the peer while this object is still complete.
    removeFromDesktop();
}

juce::ComponentPeer* HeadlessWindow::createNewPeer (int styleFlags, void*)
{
    // The component takes ownership of the peer and deletes it when it leaves the desktop.
    return new HeadlessPeer (*this, styleFlags);
}

// Sends move, press and release at one point in window coordinates. The first event puts the mouse
// over the target before the button goes down, and eventTime rises so that the three stay in
// order.
void HeadlessWindow::click (juce::Point<int> position)
{
    auto* peer = getPeer();
    const auto at = position.toFloat();
    using Source = juce::MouseInputSource;

    peer->handleMouseEvent (Source::InputSourceType::mouse, at, juce::ModifierKeys(), Source::defaultPressure,
                            Source::defaultOrientation, eventTime++);
    peer->handleMouseEvent (Source::InputSourceType::mouse, at, juce::ModifierKeys::leftButtonModifier,
                            Source::defaultPressure, Source::defaultOrientation, eventTime++);
    peer->handleMouseEvent (Source::InputSourceType::mouse, at, juce::ModifierKeys(), Source::defaultPressure,
                            Source::defaultOrientation, eventTime++);
}

bool HeadlessWindow::pressKey (const juce::KeyPress& key)
{
    // The key goes to the focused component, or to this window if there is none, then up through
    // the parents; the result says whether one of them used it.
    return getPeer()->handleKeyPress (key);
}

} // namespace quorrin::gui::test
