/*
 * Builds a fresh Light-style font by typeface name on each call, so a caller can resize its copy
 * without affecting others.
 */
#include "Quorrin_GlobalStyleSheet.h"

namespace quorrin::gui::GlobalStyleSheet
{

namespace
{
constexpr float defaultFontHeight = 14.0f;
constexpr const char* lightStyle = "Light";
} // namespace

juce::Font getBodyFont()
{
    return { "Funnel Sans", lightStyle, defaultFontHeight };
}

juce::Font getHeadlineFont()
{
    return { "Funnel Display", lightStyle, defaultFontHeight };
}

} // namespace quorrin::gui::GlobalStyleSheet
