// The floor the game's start-up is measured against: a bare Qt Widgets
// program that shows one line of text over the decoded banner picture, in a
// borderless window of the banner's size in the middle of the screen, and
// does nothing else until it is closed or sent SIGTERM.

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Banner final : public QWidget {
public:
    Banner() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(QStringLiteral(":/banner.png"))
    {
        setFixedSize(picture_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("Ostrel 2"));
    }

private:
    QPixmap picture_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Banner banner;
    banner.move(QGuiApplication::primaryScreen()->geometry().center() - banner.rect().center());
    banner.show();
    return app.exec();
}
