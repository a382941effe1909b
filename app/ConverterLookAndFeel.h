#pragma once

#include <toolkit/gui/Quorrin_GlobalLookAndFeel.h>

/** The application's look-and-feel: the toolkit's house style, rendered with the
    program's two embedded typefaces, with plain text boxes and labels that keep the
    fonts their owners give them.
*/
class ConverterLookAndFeel : public quorrin::gui::GlobalLookAndFeel
{
public:
    ConverterLookAndFeel();
    ~ConverterLookAndFeel() override;

    /** Funnel Display Light for any family whose name contains "Display" (in any case),
        Funnel Sans Light for everything else, so no installed font is ever used.
    */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    /** Fills the editor's background only; the outline is drawn separately. */
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    /** A 2-pixel outline in the editor's outline colour, focused or not. */
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    /** The label's own font. */
    juce::Font getLabelFont (juce::Label&) override;

private:
    juce::Typeface::Ptr displayTypeface, sansTypeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConverterLookAndFeel)
};
