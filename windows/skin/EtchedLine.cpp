#include "windows/skin/EtchedLine.h"

#include "windows/skin/Shading.h"

#include <QPainter>

namespace ostrel {

EtchedLine::EtchedLine(Edge edge, QWidget* parent) : QWidget(parent), edge_(edge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The line takes two pixels: dark groove, then its lit lower lip.
    shading::paintEtchedLine(painter, 0, width() - 1, edge_ == Edge::Top ? 0 : height() - 2);
}

} // namespace ostrel
