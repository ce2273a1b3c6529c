#pragma once

#include <QWidget>

// An engraved separator line along one edge of its rectangle, as used under
// the board and between the Result dialog's gauge and its buttons.
class SkinBevel : public QWidget {
public:
    enum class Shape { TopLine, BottomLine };

    explicit SkinBevel(Shape shape, QWidget* parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
};
