#include "windows/dialogs/HelpDialog.h"

#include "windows/dialogs/DialogPlacement.h"
#include "windows/dialogs/TextFit.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/WindowFrame.h"

#include <QLabel>
#include <QPushButton>

namespace ostrel {

namespace {

constexpr int kMargin = 12;
constexpr QSize kButtonSize{120, 25};

} // namespace

HelpDialog::HelpDialog(QWidget* parent, const QString& text)
    : QDialog(parent, WindowFrame::dialogFlags())
{
    setWindowTitle(QStringLiteral("Справка"));
    setFont(fonts::tahoma(13));
    // A screen reader reads out a new dialog's labels as it opens, so the
    // rules, what the player opened it for, are heard once that way; were
    // they also the dialog's description, they would be heard twice.

    auto* rules = new QLabel(text);
    rules->setTextFormat(Qt::PlainText);
    rules->setWordWrap(true);
    rules->setFont(font());
    QPalette ink = rules->palette();
    ink.setColor(QPalette::WindowText, palette::ink);
    rules->setPalette(ink);
    const int textWidth = kClientWidth - 2 * kMargin;
    const int textHeight = rules->heightForWidth(textWidth);

    const QSize client(kClientWidth, kMargin + textHeight + kMargin + kButtonSize.height() + kMargin);
    setFixedSize(WindowFrame::outerSize(WindowFrame::Kind::Tool, client));
    QWidget* area = WindowFrame::addToolFrame(*this);
    rules->setParent(area);
    rules->setGeometry(kMargin, kMargin, textWidth, textHeight);

    okButton_ = new QPushButton(QStringLiteral("OK"), area);
    okButton_->setGeometry((kClientWidth - kButtonSize.width()) / 2, client.height() - kMargin - kButtonSize.height(),
                           kButtonSize.width(), kButtonSize.height());
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    fitCaptions(*this);
}

void HelpDialog::showEvent(QShowEvent* event)
{
    centreOnParent(*this);
    okButton_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

} // namespace ostrel
