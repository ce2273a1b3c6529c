#include "windows/skin/SkinBevel.h"

#include "windows/skin/SkinShapes.h"

#include <QPainter>

SkinBevel::SkinBevel(Shape shape, QWidget* parent) : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SkinBevel::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

QSize SkinBevel::sizeHint() const
{
    return {100, 9};
}

void SkinBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The line takes two pixels: dark groove, then its lit lower lip.
    const int y = m_shape == Shape::TopLine ? 0 : height() - 2;
    SkinShapes::paintEtchedLine(painter, 0, y, width() - 1, y);
}
