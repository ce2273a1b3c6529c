#include "windows/dialogs/NewGameDialog.h"

#include "windows/dialogs/DialogPlacement.h"
#include "windows/dialogs/DifficultyName.h"
#include "windows/dialogs/TextFit.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/WindowFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace ostrel {

namespace {

// Each radio button is as wide as its caption needs, one row of 24 px apiece.
constexpr std::array<int, kDifficulties.size()> kChoiceWidths{65, 74, 97};
constexpr int kChoiceLeft = 16;
constexpr int kChoiceTop = 16;
constexpr int kChoicePitch = 24;
constexpr int kChoiceHeight = 22;

} // namespace

NewGameDialog::NewGameDialog(QWidget* parent)
    : QDialog(parent, WindowFrame::dialogFlags())
{
    setWindowTitle(QStringLiteral("Новая игра"));
    setFont(fonts::tahoma(13));
    setFixedSize(WindowFrame::outerSize(WindowFrame::Kind::Tool, kClientSize));
    QWidget* client = WindowFrame::addToolFrame(*this);

    auto* group = new QGroupBox(QStringLiteral("Уровень сложности"), client);
    group->setGeometry(0, 0, 137, 89);

    // The group's ids are rows of the difficulty table. Buttons sharing one
    // parent are exclusive, and the arrow keys move between them.
    choices_ = new QButtonGroup(this);
    for (std::size_t row = 0; row < kDifficulties.size(); ++row) {
        auto* choice = new QRadioButton(difficultyName(kDifficulties[row]), group);
        choice->setGeometry(kChoiceLeft, kChoiceTop + static_cast<int>(row) * kChoicePitch, kChoiceWidths[row], kChoiceHeight);
        choices_->addButton(choice, static_cast<int>(row));
    }
    choices_->button(0)->setChecked(true);

    startButton_ = new QPushButton(QStringLiteral("Старт"), client);
    startButton_->setGeometry(6, 96, 123, 25);
    startButton_->setDefault(true);
    connect(startButton_, &QPushButton::clicked, this, &NewGameDialog::start);
    fitCaptions(*this);
}

void NewGameDialog::showEvent(QShowEvent* event)
{
    centreOnParent(*this);
    // The checked choice takes the focus so the arrows move on from it.
    if (QAbstractButton* checked = choices_->checkedButton())
        checked->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void NewGameDialog::start()
{
    QAbstractButton* checked = choices_->checkedButton();
    if (!checked)
        return;
    emit startRequested(kDifficulties[static_cast<std::size_t>(choices_->id(checked))]);
    accept();
}

} // namespace ostrel
