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

// The width the style leaves a button's caption.
int captionRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<const QCheckBox*>(&button)  ? QStyle::SE_CheckBoxContents
                                                                                    : QStyle::SE_PushButtonContents;
    return button.style()->subElementRect(contents, &option, &button).width();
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
        const bool captioned = qobject_cast<QPushButton*>(button) || qobject_cast<QRadioButton*>(button) ||
                               qobject_cast<QCheckBox*>(button);
        if (captioned && !button->text().isEmpty())
            button->setFont(fittingFont(button->font(), {button->text()}, captionRoom(*button)));
    }
    for (QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (!group->title().isEmpty())
            group->setFont(fittingFont(group->font(), {group->title()}, titleRoom(*group)));
    }
}

} // namespace ostrel
