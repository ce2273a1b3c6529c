#pragma once

#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionProgressBar;
class QStyleOptionSlider;

namespace ostrel {

// The program's look: a style that draws every control the windows show
// (push and radio buttons, the group box, the gauge, the memo and its scroll
// bar, the sunken separator lines, the menus, the status bar) with the
// skin's own painters, and leaves what the game never shows to Fusion
// underneath, which also has buttons and scroll bars follow the mouse.
// Nothing it draws is animated, so an idle window costs no timers.
class Skin : public QProxyStyle {
    Q_OBJECT

public:
    Skin();

    // Installs the skin on the whole application: font substitutions, the
    // default font (MS Sans Serif, 11 px), this style and its palette.
    static void activate();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

private:
    void drawPushButton(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
    void drawGroupBox(const QStyleOptionGroupBox& group, QPainter* painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const;
    static void drawGauge(const QStyleOptionProgressBar& bar, QPainter* painter);
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
};

} // namespace ostrel
