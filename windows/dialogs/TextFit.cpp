#include "windows/dialogs/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <optional>

namespace ostrel {

namespace {

int widest(const QFont& font, const QStringList& lines)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Where the style draws the caption of a push, radio or check button;
// nothing for any other kind of button.
std::optional<QStyle::SubElement> captionElement(const QAbstractButton& button)
{
    if (qobject_cast<const QRadioButton*>(&button))
        return QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        return QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QPushButton*>(&button))
        return QStyle::SE_PushButtonContents;
    return std::nullopt;
}

// The width the style leaves a button's caption in `element`.
int captionRoom(const QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button).width();
}

// The width a group box leaves its title: the style places the title's
// rectangle, a little wider than the text, from a point in from the left.
int titleRoom(const QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    const int padding = label.width() - QFontMetrics(group.font()).horizontalAdvance(group.title());
    return group.width() - label.left() - padding;
}

} // namespace

QFont fittingFont(const QFont& font, const QStringList& lines, int width)
{
    QFont fitted = font;
    if (fitted.pixelSize() <= 0)
        fitted.setPixelSize(QFontInfo(font).pixelSize());
    while (fitted.pixelSize() > kSmallestPixelSize && widest(fitted, lines) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void fitCaptions(QWidget& root)
{
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        const std::optional<QStyle::SubElement> element = captionElement(*button);
        if (element && !button->text().isEmpty())
            button->setFont(fittingFont(button->font(), {button->text()}, captionRoom(*button, *element)));
    }
    for (QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (!group->title().isEmpty())
            group->setFont(fittingFont(group->font(), {group->title()}, titleRoom(*group)));
    }
}

} // namespace ostrel
