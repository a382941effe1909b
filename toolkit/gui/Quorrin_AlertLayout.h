#pragma once

#include <optional>

namespace quorrin::gui
{

/**
    Optional layout values of an alert. The alert manager holds one and copies every
    value that is set into each alert it shows; unset values keep the alert's own.
*/
struct AlertLayoutSettings
{
    /** Factor applied to every design size of an alert; 1.0 when unset. */
    std::optional<float> scale;
    /** Text height in design units; AlertLayout::TextHeight when unset. */
    std::optional<int> textHeight;
    /** Left and right margin in design units; AlertLayout::MarginWidth when unset. */
    std::optional<int> marginWidth;
};

/**
    The layout values of one alert and the pixel sizes derived from them.

    Alerts are designed in units of a 1300 by 780 panel; every derived size is the
    design size times the scale, rounded to the nearest integer (halves to even) as
    soon as it is computed, the product formed in 32-bit float.
*/
class AlertLayout
{
public:
    /** Text height in design units when none is set. */
    static constexpr int TextHeight = 50;
    /** Left and right margin in design units when none is set. */
    static constexpr int MarginWidth = 100;

    virtual ~AlertLayout() = default;

    /** Returns the text height in pixels: the text height times the scale, rounded. */
    virtual int getTextHeight() const;

    /** Returns the margin width in pixels: the margin width times the scale, rounded. */
    virtual int getMarginWidth() const;

    /** Returns the scale, or 1.0 when none is set. */
    float getScale() const noexcept;

    /** Returns a design size times the scale, rounded to the nearest integer. */
    int scaled (int designSize) const noexcept;

    /** The layout values; all unset initially. */
    AlertLayoutSettings layoutSettings;
};

} // namespace quorrin::gui
