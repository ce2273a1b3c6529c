#pragma once

#include <QAbstractButton>

// One of the small boxes at the right end of a skinned title bar. It only
// draws itself and reports clicks; the title bar decides what a click does.
class SkinCaptionButton : public QAbstractButton {
public:
    enum class Kind { Minimize, Close };

    explicit SkinCaptionButton(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};
