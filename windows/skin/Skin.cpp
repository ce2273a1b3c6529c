#include "windows/skin/Skin.h"

#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinFonts.h"
#include "windows/skin/SkinMenuItem.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinPalette.h"
#include "windows/skin/SkinSection.h"
#include "windows/skin/SkinState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

SkinSection sectionFor(const QWidget* widget, SkinSection fallback)
{
    const SkinSection section = sectionOf(widget);
    return section == SkinSection::Unknown ? fallback : section;
}

bool isTile(SkinSection section)
{
    return section == SkinSection::SpeedButton || section == SkinSection::WebButton;
}

} // namespace

Skin::Skin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void Skin::activate(QApplication& app)
{
    SkinFonts::install();
    QApplication::setStyle(new Skin); // the application takes ownership
    QApplication::setPalette(skinPalette());
    QApplication::setFont(SkinFonts::defaultFont());
    Q_UNUSED(app);
}

QPalette Skin::standardPalette() const
{
    return skinPalette();
}

void Skin::polish(QPalette& palette)
{
    palette = skinPalette();
}

void Skin::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Hover repaints happen only on enter and leave events, never on a timer.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QScrollBar*>(widget) ||
        qobject_cast<QMenuBar*>(widget) || qobject_cast<QLineEdit*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void Skin::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const
{
    const SkinState state = stateOf(*option);
    switch (element) {
    case PE_PanelButtonCommand:
        SkinPaint::button(*painter, option->rect, state, false);
        return;
    case PE_PanelButtonTool:
    case PE_PanelButtonBevel:
        SkinPaint::toolButton(*painter, option->rect, state);
        return;
    case PE_FrameFocusRect:
        SkinPaint::focusRing(*painter, option->rect);
        return;
    case PE_IndicatorRadioButton: {
        // A checked radio button is not a pressed one; only Sunken means held down.
        const SkinState radioState = (option->state & State_Sunken) && state != SkinState::Disabled
                                         ? SkinState::Pressed
                                         : (state == SkinState::Pressed ? SkinState::Normal : state);
        SkinPaint::radio(*painter, option->rect, radioState, option->state & State_On);
        return;
    }
    case PE_FrameGroupBox:
        SkinPaint::groupFrame(*painter, option->rect);
        return;
    case PE_FrameLineEdit:
        SkinPaint::editFrame(*painter, option->rect, state);
        return;
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            SkinPaint::editFrame(*painter, option->rect, state);
        else
            painter->fillRect(option->rect, option->palette.base());
        return;
    case PE_Frame:
        if (sectionOf(widget) == SkinSection::Edit) {
            SkinPaint::editFrame(*painter, option->rect, state);
            return;
        }
        break;
    case PE_PanelStatusBar:
        SkinPaint::statusBar(*painter, option->rect);
        return;
    case PE_FrameStatusBarItem:
        SkinPaint::statusItem(*painter, option->rect);
        return;
    case PE_PanelMenuBar:
        SkinPaint::menuBar(*painter, option->rect);
        return;
    case PE_PanelMenu:
        SkinPaint::menuPanel(*painter, option->rect, SkinMenuItem::kGutter);
        return;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(SkinColors::line);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: {
        const SkinPaint::Arrow direction = element == PE_IndicatorArrowUp     ? SkinPaint::Arrow::Up
                                           : element == PE_IndicatorArrowDown ? SkinPaint::Arrow::Down
                                           : element == PE_IndicatorArrowLeft ? SkinPaint::Arrow::Left
                                                                              : SkinPaint::Arrow::Right;
        SkinPaint::arrow(*painter, option->rect, direction,
                         state == SkinState::Disabled ? SkinColors::textDisabled : SkinColors::steelDeep);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Skin::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const
{
    switch (element) {
    case CE_PushButton:
        drawPushButton(option, painter, widget);
        return;
    case CE_PushButtonBevel: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        const SkinState state = stateOf(*option);
        SkinPaint::button(*painter, option->rect, state == SkinState::Focused ? SkinState::Normal : state, isDefault);
        if ((option->state & State_HasFocus) && state != SkinState::Disabled)
            SkinPaint::focusRing(*painter, option->rect.adjusted(3, 3, -3, -3));
        return;
    }
    case CE_ProgressBar:
        drawProgressBar(option, painter, GaugeParts::All);
        return;
    case CE_ProgressBarGroove:
        drawProgressBar(option, painter, GaugeParts::Groove);
        return;
    case CE_ProgressBarContents:
        drawProgressBar(option, painter, GaugeParts::Fill);
        return;
    case CE_ProgressBarLabel:
        drawProgressBar(option, painter, GaugeParts::Label);
        return;
    case CE_MenuBarItem:
        drawMenuBarItem(option, painter, widget);
        return;
    case CE_MenuBarEmptyArea:
        SkinPaint::menuBar(*painter, option->rect);
        return;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            SkinMenuItem::draw(*this, *item, *painter, widget);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        return; // the menu panel underneath already covers it
    case CE_ShapedFrame: {
        const SkinSection section = sectionOf(widget);
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (section == SkinSection::Panel) {
            SkinPaint::panel(*painter, option->rect);
            return;
        }
        if (section == SkinSection::Edit && frame && frame->frameShape != QFrame::NoFrame) {
            SkinPaint::editFrame(*painter, option->rect, stateOf(*option));
            return;
        }
        break;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void Skin::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (control) {
    case CC_GroupBox:
        drawGroupBox(option, painter, widget);
        return;
    case CC_ScrollBar:
        drawScrollBar(option, painter, widget);
        return;
    case CC_ToolButton:
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            const SkinSection section = sectionFor(widget, SkinSection::SpeedButton);
            if (isTile(section)) {
                SkinPaint::tile(*painter, option->rect, section, stateOf(*option));
                QStyleOptionToolButton label = *tool;
                label.state &= ~State_Sunken; // the tile itself shows the press, the picture stays put
                drawControl(CE_ToolButtonLabel, &label, painter, widget);
                return;
            }
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect Skin::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                           const QWidget* widget) const
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !group || subControl == SC_GroupBoxCheckBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // The title sits on the frame's top line, a little in from the left corner.
    const QRect r = option->rect;
    const int textHeight = option->fontMetrics.height();
    const QRect label(r.left() + 8, r.top(), option->fontMetrics.horizontalAdvance(group->text) + 8, textHeight);
    const QRect frame = r.adjusted(0, textHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxLabel:
        return group->text.isEmpty() ? QRect() : label;
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(6, textHeight / 2 + 4, -6, -6);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

QSize Skin::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                             const QWidget* widget) const
{
    if (type == CT_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return SkinMenuItem::size(*item, contentsSize);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int Skin::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 1;
    case PM_ScrollBarExtent:
        return 16;
    case PM_ScrollBarSliderMin:
        return 20;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_MenuBarPanelWidth:
        return 0;
    case PM_MenuBarItemSpacing:
        return 2;
    case PM_MenuBarHMargin:
        return 2;
    case PM_MenuBarVMargin:
        return 1;
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 2;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Skin::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                    QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Widget_Animation_Duration:
        return 0;
    case SH_ScrollBar_Transient:
        return 0;
    case SH_MenuBar_MouseTracking:
    case SH_Menu_MouseTracking:
        return 1;
    case SH_GroupBox_TextLabelColor:
        return int(SkinColors::steelDark.rgba());
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
