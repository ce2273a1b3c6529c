/*
 * A proxy style over Fusion that gives the game's controls their own look. Qt calls the overridden
 * draw functions with a style option; they unpack it into rectangles, a SkinState and flags and
 * pass these to the painters in paint, while anything not handled falls through to Fusion. Sizes
 * and part rectangles come from the metric and geometry overrides, which the drawing code relies
 * on as well, so the two sides must change together. activate() installs fonts, style and palette
 * for the whole application.
 */
#include "windows/skin/Skin.h"

#include "windows/skin/ControlPainters.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/SkinState.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace ostrel {

namespace {

// A drop-down menu's entries: the gutter on the left, then the text, and a
// margin on the right; the shortcut is set apart from the text.
constexpr int kMenuTextGap = 8;
// The gutter, the text gap and this margin are used twice, to measure an entry in sizeFromContents
// and to place its text in drawMenuItem; the sums have to agree or text gets cut off.
constexpr int kMenuRightMargin = 16;
// Only widens the entry; the shortcut is aligned to the right, so the gap appears by itself when
// it is drawn.
constexpr int kMenuShortcutGap = 24;

// The state of one part of a complex control. The option's flags describe the control as a whole,
// so pressed and hover count only for the part listed in activeSubControls.
SkinState partState(const QStyleOptionComplex& option, QStyle::SubControl part)
{
    if (!(option.state & QStyle::State_Enabled))
        return SkinState::Disabled;
    if (option.activeSubControls & part) {
        // Tested before MouseOver because both flags can be set while the mouse button is held,
        // and pressed has to win.
        if (option.state & QStyle::State_Sunken)
            return SkinState::Pressed;
        if (option.state & QStyle::State_MouseOver)
            return SkinState::Hover;
    }
    return SkinState::Normal;
}

} // namespace

// QProxyStyle takes ownership of the Fusion style passed to it.
Skin::Skin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void Skin::activate()
{
    // Comes before the default font is set, so that font already resolves through the
    // substitutions.
    fonts::install();
    QApplication::setStyle(new Skin); // the application takes ownership
    QApplication::setPalette(palette::applicationPalette());
    QApplication::setFont(fonts::defaultFont());
}

void Skin::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const
{
    // The option is read for every element, handled here or not, so it must not be null.
    const SkinState state = stateOf(*option);
    switch (element) {
    case PE_FrameFocusRect:
        paint::focusRing(*painter, option->rect);
        return;
    case PE_IndicatorRadioButton:
        // Checked is State_On, not Sunken: a checked radio button is not a pressed one.
        paint::radio(*painter, option->rect, state, option->state & State_On);
        return;
    case PE_PanelStatusBar:
        paint::statusBar(*painter, option->rect);
        return;
    case PE_FrameStatusBarItem:
        paint::statusItem(*painter, option->rect);
        return;
    case PE_PanelMenuBar:
        paint::menuBar(*painter, option->rect);
        return;
    case PE_PanelMenu:
        paint::menuPanel(*painter, option->rect);
        return;
    case PE_FrameMenu:
        paint::menuFrame(*painter, option->rect);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A break leads to Fusion at the end: qstyleoption_cast yields null when the option is of another
// type, and some cases take over only certain forms of a control.
void Skin::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const
{
    switch (element) {
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            drawPushButton(*button, painter, widget);
            return;
        }
        break;
    case CE_ProgressBar:
        // drawGauge fills from the left, so vertical and inverted bars are left to Fusion.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && (bar->state & State_Horizontal) && !bar->invertedAppearance) {
            drawGauge(*bar, painter);
            return;
        }
        break;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            drawMenuBarItem(*item, painter, widget);
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
        paint::menuBar(*painter, option->rect);
        return;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            drawMenuItem(*item, painter, widget);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        return; // the menu panel underneath already covers it
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            // A sunken horizontal line becomes the etched separator, whatever widget it belongs
            // to.
            if (frame->frameShape == QFrame::HLine && (frame->state & State_Sunken)) {
                paint::separator(*painter, option->rect);
                return;
            }
            // The field look is for scroll areas that have a frame; frames of other widgets go on
            // to Fusion.
            if (frame->frameShape != QFrame::NoFrame && qobject_cast<const QAbstractScrollArea*>(widget)) {
                paint::editFrame(*painter, option->rect);
                return;
            }
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void Skin::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (control == CC_GroupBox) {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            drawGroupBox(*group, painter, widget);
            return;
        }
    }
    // The painters turn the gloss for an upright bar, so horizontal scroll bars stay with Fusion.
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            bar && bar->orientation == Qt::Vertical) {
            drawScrollBar(*bar, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// Places the parts of a group box, for the layout that asks through the style and for drawGroupBox
// alike, which keeps title, frame and contents in step. Other controls keep Fusion's geometry.
QRect Skin::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                           const QWidget* widget) const
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !group)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // The title sits on the frame's top line, a little in from the left corner.
    const QRect r = option->rect;
    const int textHeight = option->fontMetrics.height();
    // 8 pixels wider than the text, which drawGroupBox centres, so the frame line stops about 4
    // pixels short of the title on both sides.
    const QRect label(r.left() + 8, r.top(), option->fontMetrics.horizontalAdvance(group->text) + 8, textHeight);
    // Lowers the frame's top line to the middle of the title. With a text height of 14 the line is
    // at 7 and the contents begin at 7 + 7 + 4 = 18, 4 pixels below the title.
    const QRect frame = r.adjusted(0, textHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxLabel:
        // The empty rectangle tells drawGroupBox to leave the frame line uncut.
        return group->text.isEmpty() ? QRect() : label;
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(6, textHeight / 2 + 4, -6, -6);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

// Sizes menu entries only. Text 60 pixels wide makes an entry of 60 + 24 + 8 + 16 = 108; a
// shortcut 30 pixels wide adds 24 + 30 and makes it 162.
QSize Skin::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                             const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // Seven rows let menuSeparator put its two-row line at rows 3 and 4.
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {paint::kMenuGutter + 16, 7};
    int width = contentsSize.width() + paint::kMenuGutter + kMenuTextGap + kMenuRightMargin;
    // The menu measures the text without its shortcut, and the width it keeps
    // for shortcuts is not settled yet when it asks; make room for ours here.
    if (const qsizetype tab = item->text.indexOf(QLatin1Char('\t')); tab >= 0)
        width += kMenuShortcutGap + std::max(item->reservedShortcutWidth,
                                             item->fontMetrics.horizontalAdvance(item->text.mid(tab + 1)));
    // Adds 8 pixels of air but never goes below 22: a height of 13 gives 21 and is raised to 22, a
    // height of 16 gives 24.
    const int height = std::max(22, std::max(contentsSize.height(), item->fontMetrics.height()) + 8);
    return {width, height};
}

int Skin::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    // One pixel of panel edge matches the one-pixel line that menuFrame draws.
    case PM_MenuPanelWidth:
        return 1;
    case PM_ScrollBarExtent:
        return 16;
    // Above the 14 pixels scrollThumb asks for, so a thumb of this length still carries its grip
    // lines.
    case PM_ScrollBarSliderMin:
        return 20;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_MenuBarPanelWidth:
        return 0;
    case PM_MenuBarItemSpacing:
    case PM_MenuBarHMargin:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 2;
    case PM_MenuBarVMargin:
        return 1;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Skin::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                    QStyleHintReturn* returnData) const
{
    switch (hint) {
    // Zero turns widget animations off and keeps scroll bars permanently visible instead of fading
    // in and out.
    case SH_Widget_Animation_Duration:
    case SH_ScrollBar_Transient:
    // The menus' Alt letters work without being drawn: the designed menus
    // show none.
    case SH_UnderlineShortcut:
        return 0;
    // Lets the highlight follow the pointer with no mouse button held down.
    case SH_MenuBar_MouseTracking:
    case SH_Menu_MouseTracking:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void Skin::drawPushButton(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
{
    const SkinState state = stateOf(button);
    const bool enabled = state != SkinState::Disabled;
    // Focus is not a look of the body here: it is drawn as Normal, and the ring below follows the
    // focus flag itself, so a hovered or pressed button keeps its ring.
    paint::button(*painter, button.rect, state == SkinState::Focused ? SkinState::Normal : state,
                  button.features & QStyleOptionButton::DefaultButton);
    if ((button.state & State_HasFocus) && enabled)
        paint::focusRing(*painter, button.rect.adjusted(3, 3, -3, -3));
    // The option is const, so the label gets a copy with its own rectangle and text colour.
    // CE_PushButtonLabel has no case in drawControl and thus ends up with Fusion, which draws the
    // text over the finished body.
    QStyleOptionButton label = button;
    label.rect = subElementRect(SE_PushButtonContents, &button, widget);
    label.palette.setColor(QPalette::ButtonText, enabled ? palette::text : palette::textDisabled);
    drawControl(CE_PushButtonLabel, &label, painter, widget);
}

void Skin::drawGroupBox(const QStyleOptionGroupBox& group, QPainter* painter, const QWidget* widget) const
{
    const QRect label = subControlRect(CC_GroupBox, &group, SC_GroupBoxLabel, widget);
    // subControls says which parts are wanted, so the frame and the title are drawn independently
    // of each other.
    if (group.subControls & SC_GroupBoxFrame) {
        // The frame line stops short of the title instead of running through it.
        painter->save();
        // groupFrame also fills its inside, so cutting the title out of the clip keeps both line
        // and fill from running behind the text.
        QRegion clip(group.rect);
        if (!label.isEmpty())
            clip -= QRegion(label);
        painter->setClipRegion(clip);
        paint::groupFrame(*painter, subControlRect(CC_GroupBox, &group, SC_GroupBoxFrame, widget));
        painter->restore();
    }
    if ((group.subControls & SC_GroupBoxLabel) && !group.text.isEmpty()) {
        painter->save();
        painter->setPen(group.state & State_Enabled ? palette::steelDark : palette::textDisabled);
        painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, group.text);
        painter->restore();
    }
}

void Skin::drawScrollBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const
{
    // The groove covers the whole bar and therefore goes first; buttons and thumb are laid over
    // it.
    paint::scrollGroove(*painter, bar.rect);
    // An arrow that can scroll no further is shown disabled although the bar itself is enabled: at
    // the minimum that is the upper one, at the maximum the lower one.
    const auto lineState = [&](SubControl part, bool blocked) {
        const SkinState state = partState(bar, part);
        return blocked && state != SkinState::Disabled ? SkinState::Disabled : state;
    };
    paint::scrollButton(*painter, subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSubLine, widget), true,
                        lineState(SC_ScrollBarSubLine, bar.sliderValue <= bar.minimum));
    paint::scrollButton(*painter, subControlRect(CC_ScrollBar, &bar, SC_ScrollBarAddLine, widget), false,
                        lineState(SC_ScrollBarAddLine, bar.sliderValue >= bar.maximum));
    // With an empty range there is nothing to scroll: both arrows are already blocked and the
    // thumb is left out.
    if (bar.maximum > bar.minimum) {
        paint::scrollThumb(*painter, subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget),
                           partState(bar, SC_ScrollBarSlider));
    }
}

void Skin::drawGauge(const QStyleOptionProgressBar& bar, QPainter* painter)
{
    paint::gaugeGroove(*painter, bar.rect);
    // Widened before subtracting, because the distance between two extreme ints does not fit an
    // int. The clamp below covers progress outside the range, such as the value below the minimum
    // that a reset QProgressBar reports.
    const qint64 span = qint64(bar.maximum) - bar.minimum;
    // A busy bar (no range) is shown full rather than animated.
    const qreal done = span <= 0 ? 1.0
                                 : std::clamp(qreal(qint64(bar.progress) - bar.minimum) / qreal(span), 0.0, 1.0);
    // The inset of 2 keeps the groove visible around the fill. A bar 104 wide leaves 100, so
    // progress 45 in a range from 0 to 60 fills 75 pixels.
    QRect fill = bar.rect.adjusted(2, 2, -2, -2);
    fill.setWidth(qRound(fill.width() * done));
    if (done > 0.0)
        paint::gaugeFill(*painter, fill);
}

void Skin::drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
    // Items paint their own stretch of the bar, so the gradient must span the whole bar.
    paint::menuBar(*painter, item.menuRect.isValid() ? item.menuRect : item.rect);
    // A disabled item gets no pill, even while it is selected or sunken.
    const bool enabled = item.state & State_Enabled;
    const bool open = enabled && (item.state & State_Sunken);
    if (open || (enabled && (item.state & State_Selected)))
        paint::menuBarItem(*painter, item.rect, open);
    // Asks the style hint rather than fixing the flag, so styleHint alone decides whether Alt
    // letters are underlined in the bar and in the menus.
    const int mnemonic = styleHint(SH_UnderlineShortcut, &item, widget, nullptr) ? Qt::TextShowMnemonic
                                                                                 : Qt::TextHideMnemonic;
    painter->save();
    // Set only now, since menuBar has left the colour of its edge line in the painter.
    painter->setPen(enabled ? palette::text : palette::textDisabled);
    painter->drawText(item.rect, Qt::AlignCenter | Qt::TextSingleLine | mnemonic, item.text);
    painter->restore();
}

void Skin::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
    const QRect r = item.rect;
    // A separator has neither text nor states, so it ends here.
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        paint::menuSeparator(*painter, r);
        return;
    }
    const bool enabled = item.state & State_Enabled;
    const bool selected = enabled && (item.state & State_Selected);
    // The highlight goes down first so that tick and text lie on top of it; a disabled entry is
    // not highlighted even when it is selected.
    if (selected)
        paint::menuHighlight(*painter, r.adjusted(2, 1, -2, -1));
    if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked)
        paint::menuCheck(*painter, r, enabled);

    painter->save();
    painter->setPen(selected ? palette::inkOnSteel : enabled ? palette::text : palette::textDisabled);
    // The entry's own font; its width was measured with the metrics from the same option.
    painter->setFont(item.font);
    const int mnemonic = styleHint(SH_UnderlineShortcut, &item, widget, nullptr) ? Qt::TextShowMnemonic
                                                                                 : Qt::TextHideMnemonic;
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | mnemonic;
    // A tab in the text divides label from shortcut. Both are drawn into the same rectangle, one
    // from the left and one from the right, and the width reserved in sizeFromContents keeps them
    // apart.
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    // In a row 200 wide at x = 0 the text starts at 32 and has 152 pixels, up to the right margin.
    const QRect textRect = r.adjusted(paint::kMenuGutter + kMenuTextGap, 0, -kMenuRightMargin, 0);
    painter->drawText(textRect, flags | Qt::AlignLeft, tab < 0 ? item.text : item.text.left(tab));
    if (tab >= 0)
        painter->drawText(textRect, flags | Qt::AlignRight, item.text.mid(tab + 1));
    painter->restore();
}

} // namespace ostrel
