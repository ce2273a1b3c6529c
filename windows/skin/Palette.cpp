/*
 * Derives colours from the skin's constants by blending and by changing alpha, and assembles the
 * application's QPalette from them.
 */
#include "windows/skin/Palette.h"

namespace ostrel::palette {

// t runs from 0, all a, to 1, all b, and alpha is blended too: 0.2 and 0.6 at t = 0.25 give 0.3.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const qreal s = 1.0 - t;
    return QColor::fromRgbF(float(a.redF() * s + b.redF() * t), float(a.greenF() * s + b.greenF() * t),
                            float(a.blueF() * s + b.blueF() * t), float(a.alphaF() * s + b.alphaF() * t));
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// The argument's type picks the scale: an int counts from 0 to 255, a float from 0.0 to 1.0. A
// plain double matches neither overload better and does not compile, so callers cast to float.
QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QColor tinted(const QColor& color, bool active)
{
    return active ? color : mix(color, inactiveTint, 0.45);
}

QPalette applicationPalette()
{
    QPalette result(face);
    // Leaves the Disabled group alone; roles not set for it below keep what QPalette derives from
    // face.
    const auto setBoth = [&result](QPalette::ColorRole role, const QColor& color) {
        result.setColor(QPalette::Active, role, color);
        result.setColor(QPalette::Inactive, role, color);
    };
    setBoth(QPalette::Window, face);
    setBoth(QPalette::Button, face);
    setBoth(QPalette::Base, field);
    setBoth(QPalette::AlternateBase, fieldAlternate);
    setBoth(QPalette::WindowText, text);
    setBoth(QPalette::ButtonText, text);
    setBoth(QPalette::Text, ink);
    setBoth(QPalette::PlaceholderText, textDisabled);
    setBoth(QPalette::Light, faceLight);
    setBoth(QPalette::Midlight, faceMidlight);
    setBoth(QPalette::Mid, faceShade);
    setBoth(QPalette::Dark, line);
    setBoth(QPalette::Shadow, lineDark);
    setBoth(QPalette::Highlight, steel);
    setBoth(QPalette::HighlightedText, inkOnSteel);
    setBoth(QPalette::Link, link);
    setBoth(QPalette::LinkVisited, linkVisited);
    setBoth(QPalette::ToolTipBase, toolTip);
    setBoth(QPalette::ToolTipText, text);

    // Has to follow setBoth, which gave the inactive selection the same steel as the active one.
    result.setColor(QPalette::Inactive, QPalette::Highlight, steelLight);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        result.setColor(QPalette::Disabled, role, textDisabled);
    result.setColor(QPalette::Disabled, QPalette::Base, fieldDisabled);
    result.setColor(QPalette::Disabled, QPalette::Window, face);
    result.setColor(QPalette::Disabled, QPalette::Button, face);
    result.setColor(QPalette::Disabled, QPalette::Highlight, faceShade);
    return result;
}

} // namespace ostrel::palette
