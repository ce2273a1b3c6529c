#pragma once

#include <QProxyStyle>

class QApplication;

// The program's look: a style that draws every control the windows use
// (buttons, radio buttons, group boxes, the gauge, edit fields and their
// scroll bars, menus, the status bar, panels and the tiles) from the skin's
// own painters, with Fusion underneath only for controls the game never shows.
// Nothing it draws is animated, so an idle window costs no timers.
class Skin : public QProxyStyle {
public:
    Skin();

    // Installs the skin on the whole application: font substitutions, the
    // default font (MS Sans Serif, 11 px), this style and its palette.
    static void activate(QApplication& app);

    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;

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
    void drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    enum GaugeParts { Groove = 1, Fill = 2, Label = 4, All = Groove | Fill | Label };
    static void drawProgressBar(const QStyleOption* option, QPainter* painter, int parts);
    void drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};
