#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Pieces of popup-menu rows that every house look-and-feel draws the same way. */
namespace quorrin::gui::PopupMenuDrawing
{

/** A separator row: a dark and a light line across the middle, 5 pixels in from the sides. */
void drawSeparator (juce::Graphics&, juce::Rectangle<int> area);

/** The triangle of a row that opens a submenu, taken from the right of r. */
void drawSubmenuArrow (juce::Graphics&, juce::Rectangle<int>& r, float arrowSize);

} // namespace quorrin::gui::PopupMenuDrawing
