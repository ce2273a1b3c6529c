#pragma once

#include <QDialog>

class QPushButton;

namespace ostrel {

// The rules of play, in the game's own frame over its window and in the
// skin's face. Its height follows the text, so no face cuts a line off;
// OK, Enter, Esc and the close box close it.
class HelpDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 480;

    HelpDialog(QWidget* parent, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* okButton_ = nullptr;
};

} // namespace ostrel
