/*
 * Builds two typefaces from font data embedded in the program and answers font requests with them,
 * and paints text editors and labels with the colours and fonts those components carry themselves.
 */
#include "ConverterLookAndFeel.h"

#include <BinaryData.h>
#include <toolkit/gui/Quorrin_GlobalStyleSheet.h>

namespace
{
juce::Typeface::Ptr typefaceFrom (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}
} // namespace

ConverterLookAndFeel::ConverterLookAndFeel()
    : displayTypeface (typefaceFrom (BinaryData::FunnelDisplayLight_ttf, BinaryData::FunnelDisplayLight_ttfSize))
    , sansTypeface (typefaceFrom (BinaryData::FunnelSansLight_ttf, BinaryData::FunnelSansLight_ttfSize))
{
    // These are defaults for the whole look-and-feel: a component that calls setColour with the
    // same id keeps its own colour instead.
    setColour (juce::TextEditor::outlineColourId, quorrin::gui::GlobalStyleSheet::MediumGrey);
    setColour (juce::ListBox::outlineColourId, quorrin::gui::GlobalStyleSheet::MediumGrey);
}

ConverterLookAndFeel::~ConverterLookAndFeel() = default;

juce::Typeface::Ptr ConverterLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // The display face needs both a matching family name and data that loaded. If it is null the
    // request falls through to the sans face, and the base class answers when that is null too.
    if (font.getTypefaceName().containsIgnoreCase ("Display") && displayTypeface != nullptr)
        return displayTypeface;

    if (sansTypeface != nullptr)
        return sansTypeface;

    return GlobalLookAndFeel::getTypefaceForFont (font);
}

void ConverterLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRect (0, 0, width, height);
}

void ConverterLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour (editor.findColour (juce::TextEditor::outlineColourId));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 2.0f);
}

juce::Font ConverterLookAndFeel::getLabelFont (juce::Label& label)
{
    return label.getFont();
}
