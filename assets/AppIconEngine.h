#pragma once

#include <QIconEngine>

namespace ostrel::assets {

// The light-bulb icon, decoded from its embedded sizes each time a size is
// asked for and never kept: the window system takes its copy once when the
// window icon is set, so holding every size decoded for the whole run would
// be memory spent on nothing.
class AppIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
};

} // namespace ostrel::assets
