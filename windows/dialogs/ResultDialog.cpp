#include "windows/dialogs/ResultDialog.h"

#include "assets/Artwork.h"
#include "windows/dialogs/DialogPlacement.h"
#include "windows/dialogs/TextFit.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/WindowFrame.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace ostrel {

namespace {

const QString kCaption = QStringLiteral("Результат игры");

} // namespace

ResultDialog::ResultDialog(QWidget* parent, std::chrono::milliseconds lock)
    : QDialog(parent, WindowFrame::dialogFlags())
{
    setWindowTitle(kCaption);
    setFont(fonts::tahoma(13));
    setFixedSize(WindowFrame::outerSize(WindowFrame::Kind::Tool, kClientSize));
    QWidget* client = WindowFrame::addToolFrame(*this);

    // A QLabel paints the picture over the dialog's background, alpha and all.
    picture_ = new QLabel(client);
    picture_->setGeometry(8, 8, 128, 128);
    picture_->setAccessibleName(QStringLiteral("Игровой пульт"));

    summary_ = new QLabel(client);
    summary_->setGeometry(144, 8, 201, 41);
    summary_->setAlignment(Qt::AlignCenter);
    summary_->setTextFormat(Qt::PlainText); // the difficulty name is data, not markup
    QPalette text = summary_->palette();
    text.setColor(QPalette::WindowText, palette::ink);
    summary_->setPalette(text);

    bar_ = new QProgressBar(client);
    bar_->setGeometry(147, 50, 198, 17);
    bar_->setRange(0, kBarMaximum);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(QStringLiteral("Результат из %1").arg(kBarMaximum));
    // The summary is read with the dialog, as its description; a screen
    // reader also reads out any label that labels nothing, so it would be
    // heard twice. It does label the bar, which shows the same result.
    summary_->setBuddy(bar_);

    auto* line = new QFrame(client);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(147, 72, 198, 2);

    okButton_ = new QPushButton(QStringLiteral("OK"), client);
    okButton_->setGeometry(155, 80, 174, 25);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    restartButton_ = new QPushButton(QStringLiteral("Попробовать ещё"), client);
    restartButton_->setGeometry(155, 112, 174, 25);
    restartButton_->setDefault(true);
    connect(restartButton_, &QPushButton::clicked, this, [this] {
        emit restartRequested();
        accept();
    });

    // Precise, because a coarse timer may fire up to 5 % early and the lock
    // must never be shorter than promised.
    unlockTimer_.setSingleShot(true);
    unlockTimer_.setTimerType(Qt::PreciseTimer);
    unlockTimer_.setInterval(lock);
    connect(&unlockTimer_, &QTimer::timeout, this, [this] {
        setButtonsEnabled(true);
        restartButton_->setFocus(Qt::OtherFocusReason);
    });
    fitCaptions(*this);
}

void ResultDialog::present(int level, const QString& difficultyName, Outcome outcome)
{
    const QString summary = QStringLiteral("Результат: %1.\nУровень сложности: %2.").arg(QString::number(level), difficultyName);
    summary_->setText(summary);
    // Read out with the dialog as it opens: a screen reader speaks a new
    // window's description, and none of its buttons can take the focus yet.
    setAccessibleDescription(summary);
    summary_->setFont(fittingFont(font(), summary.split(QLatin1Char('\n')), summary_->width()));
    // QProgressBar ignores a value outside its range and would keep the last
    // game's, so anything from the maximum up shows a full bar.
    bar_->setValue(std::clamp(level, 0, kBarMaximum));
    // A win keeps the two lines of the result and says so in the title bar.
    setWindowTitle(outcome == Outcome::Won ? kCaption + QStringLiteral(": победа!") : kCaption);
    open();
}

void ResultDialog::setButtonsEnabled(bool enabled)
{
    okButton_->setEnabled(enabled);
    restartButton_->setEnabled(enabled);
}

bool ResultDialog::buttonsLocked() const
{
    return !okButton_->isEnabled();
}

void ResultDialog::showEvent(QShowEvent* event)
{
    setButtonsEnabled(false);
    unlockTimer_.start(); // restarts: every showing gets the full lock
    picture_->setPixmap(assets::pixmap(QLatin1String(assets::kPadPath), devicePixelRatioF()));
    centreOnParent(*this);
    // The locked buttons cannot hold the focus, so the dialog holds it:
    // it must not stay with a widget of the window the player left.
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void ResultDialog::hideEvent(QHideEvent* event)
{
    unlockTimer_.stop();
    QDialog::hideEvent(event);
}

void ResultDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->matches(QKeySequence::Cancel);
    if (!enter && !escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // QDialog would reject on Esc whatever the buttons' state, so both keys
    // are handled here: nothing during the lock, then each acts as its button.
    event->accept();
    if (buttonsLocked())
        return;
    if (escape)
        okButton_->click();
    else
        QDialog::keyPressEvent(event);
}

} // namespace ostrel
