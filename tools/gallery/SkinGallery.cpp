// Renders one sample window with every skinned control to a PNG, so the look
// can be judged as a whole. Not part of the game: `skin_gallery out.png`.
#include "windows/skin/BoardPainters.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/Skin.h"
#include "windows/skin/WindowFrame.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QVBoxLayout>

using namespace ostrel;

namespace {

// A tile frozen in one state, with a stand-in orb so the look can be judged
// with something on it.
class SampleTile : public QWidget {
public:
    // Look and state are fixed here and painting reads nothing else, so the picture does not
    // depend on the mouse or the focus.
    SampleTile(TileLook look, SkinState state, QColor orb, bool lit, QWidget* parent)
        : QWidget(parent), look_(look), state_(state), orb_(orb), lit_(lit)
    {
        // buildBoard() computes the panel's size from this 120, so the two must change together.
        setFixedSize(120, 120);
    }

protected:
    // The skin paints the tile itself, then the orb and the caption go on top of it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint::tile(p, rect(), look_, state_);
        p.setRenderHint(QPainter::Antialiasing);
        // An inset of 26 on each side leaves an orb 68 pixels across.
        const QRectF orb = QRectF(rect()).adjusted(26, 26, -26, -26);
        // Lit takes precedence over the state. An unlit orb is darkened, and more strongly when
        // disabled: darker(260) divides the brightness by 2.6, darker(170) by 1.7.
        QColor base = lit_ ? orb_.lighter(130) : orb_.darker(state_ == SkinState::Disabled ? 260 : 170);
        // The bright centre is moved up and to the left, and the radius is 68 * 0.7, about 48
        // pixels.
        QRadialGradient g(orb.center() - QPointF(12, 14), orb.width() * 0.7);
        g.setColorAt(0, base.lighter(170));
        g.setColorAt(0.6, base);
        g.setColorAt(1, base.darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(orb);
        p.setPen(QColor(0, 0, 0, 150));
        p.setFont(fonts::tahoma(11));
        // The rectangle ends 4 pixels early, which lifts the caption off the tile's bottom edge.
        p.drawText(rect().adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                   (look_ == TileLook::Input ? QStringLiteral("input ") : QStringLiteral("passive ")) +
                       stateLabel());
    }

private:
    QString stateLabel() const
    {
        switch (state_) {
        case SkinState::Hover: return QStringLiteral("hover");
        case SkinState::Pressed: return QStringLiteral("pressed");
        case SkinState::Disabled: return QStringLiteral("disabled");
        case SkinState::Focused: return QStringLiteral("focused");
        // Normal leaves the switch for the final return. Without a default case, a compiler can
        // warn when a new state is not listed.
        case SkinState::Normal: break;
        }
        return QStringLiteral("normal");
    }

    TileLook look_;
    SkinState state_;
    QColor orb_;
    bool lit_;
};

// Push buttons and radio buttons drawn by the style in states a still picture
// cannot reach with a mouse: hover and pressed.
class StateStrip : public QWidget {
public:
    // Four buttons at steps of 118 end at 3 * 118 + 110 = 464, and the radio indicators end at y =
    // 45, so both rows fit.
    explicit StateStrip(QWidget* parent) : QWidget(parent) { setFixedSize(470, 54); }

protected:
    // Calls the style directly with hand-made options, so the states come from the flags below and
    // not from real input.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QStyle::State base = QStyle::State_Enabled | QStyle::State_Raised;
        const struct {
            const char* text;
            QStyle::State state;
        } buttons[] = {{"Обычная", base},
                       {"Наведение", base | QStyle::State_MouseOver},
                       {"Нажата", base | QStyle::State_Sunken},
                       {"Фокус", base | QStyle::State_HasFocus}};
        int x = 0;
        for (const auto& b : buttons) {
            QStyleOptionButton opt;
            // initFrom() fills in the palette and font but also this widget's own state, so the
            // state must be set after it.
            opt.initFrom(this);
            opt.state = b.state;
            opt.rect = QRect(x, 0, 110, 25);
            opt.text = QString::fromUtf8(b.text);
            style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
            x += 118;
        }
        // The last entry has no State_Enabled, so it stands for a checked but disabled button. The
        // first four are off and on, each with and without the mouse over it.
        const QStyle::State radios[] = {base, base | QStyle::State_MouseOver, base | QStyle::State_On,
                                        base | QStyle::State_On | QStyle::State_MouseOver, QStyle::State_On};
        x = 0;
        for (const auto state : radios) {
            QStyleOptionButton opt;
            opt.initFrom(this);
            opt.state = state;
            opt.rect = QRect(x, 32, 13, 13);
            style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, this);
            x += 24;
        }
    }
};

// The board's dark stage under the sample tiles.
class Stage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint::board(p, rect());
    }
};

// Shared by the controls column and the window, so both lines look the same.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setFixedHeight(2);
    return line;
}

QWidget* buildBoard(QWidget* parent)
{
    auto* panel = new Stage(parent);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    // Four tiles by two plus the margin of 1 on each side: 482 x 242. Fixed, so the grid has no
    // spare room to spread the tiles.
    panel->setFixedSize(4 * 120 + 2, 2 * 120 + 2);
    const SkinState states[] = {SkinState::Normal, SkinState::Hover, SkinState::Pressed, SkinState::Disabled};
    const QColor orbs[] = {QColor(0x30, 0x70, 0xe0), QColor(0x30, 0xb0, 0x40), QColor(0xb0, 0xd0, 0x20),
                           QColor(0xf0, 0xb0, 0x20), QColor(0xf0, 0x70, 0x10), QColor(0x90, 0x40, 0xd0)};
    // Columns stand for states, the rows for input and passive tiles. The lower row takes its
    // colours two places further on, so the last index is 3 + 2 = 5, the end of the six colours.
    // Only the first passive tile is lit.
    for (int col = 0; col < 4; ++col) {
        grid->addWidget(new SampleTile(TileLook::Input, states[col], orbs[col], false, panel), 0, col);
        grid->addWidget(new SampleTile(TileLook::Passive, states[col], orbs[col + 2], col == 0, panel), 1, col);
    }
    return panel;
}

QWidget* buildControls(QWidget* parent)
{
    auto* column = new QWidget(parent);
    // Child widgets inherit this font, so it need not be set on each control.
    column->setFont(fonts::tahoma(13));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 6, 8, 6);

    auto* group = new QGroupBox(QStringLiteral("Уровень сложности"), column);
    auto* radios = new QVBoxLayout(group);
    auto* easy = new QRadioButton(QStringLiteral("Лёгкий"), group);
    // Radio buttons with the same parent exclude one another, so checking this one leaves the
    // others in the group unchecked.
    easy->setChecked(true);
    radios->addWidget(easy);
    radios->addWidget(new QRadioButton(QStringLiteral("Средний"), group));
    auto* unreal = new QRadioButton(QStringLiteral("Нереальный"), group);
    unreal->setEnabled(false);
    radios->addWidget(unreal);
    layout->addWidget(group);

    auto* start = new QPushButton(QStringLiteral("Старт"), column);
    // The three buttons show the default, the plain and the disabled look.
    start->setDefault(true);
    layout->addWidget(start);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), column));
    auto* locked = new QPushButton(QStringLiteral("Попробовать ещё"), column);
    locked->setEnabled(false);
    layout->addWidget(locked);

    // With a range of 0 to 20 these show an empty, a half-filled and a full gauge.
    for (int value : {0, 10, 20}) {
        auto* gauge = new QProgressBar(column);
        gauge->setRange(0, 20);
        gauge->setValue(value);
        gauge->setTextVisible(false);
        gauge->setFixedHeight(17);
        layout->addWidget(gauge);
    }
    // The line with the room below it that the Result dialog leaves.
    layout->addWidget(separator(column));
    layout->addSpacing(7);

    auto* memo = new QPlainTextEdit(column);
    memo->setReadOnly(true);
    const QStringList rows{QStringLiteral("1110010000101101010100011110010011010100"),
                           QStringLiteral("1010011010101010101100101010010101010100"),
                           QStringLiteral("0101010101110001001010101101010010001010")};
    // Repeats the three rows in turn. Twenty lines are far more than a box 121 pixels high can
    // show, so the memo has something to scroll.
    for (int i = 0; i < 20; ++i)
        memo->appendPlainText(rows[i % rows.size()]);
    memo->setFixedSize(311, 121);
    layout->addWidget(memo);
    return column;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin when constructed. A platform
    // the caller has already set is kept, so the gallery can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Done once the application exists and before the first widget is built, so the controls are
    // created with the skin in place.
    Skin::activate();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("skin-gallery.png");

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(client);
    QMenu* game = menuBar->addMenu(QStringLiteral("&Игра"));
    QAction* newGame = game->addAction(QStringLiteral("Начать новую игру"));
    // The shortcut also appears beside the entry, which puts that part of the menu's look into the
    // picture.
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    game->addSeparator();
    game->addAction(QStringLiteral("Выход"));
    QMenu* help = menuBar->addMenu(QStringLiteral("&Помощь"));
    help->addAction(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("О программе"));
    layout->addWidget(menuBar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(buildBoard(client));
    left->addSpacing(8);
    left->addWidget(new StateStrip(client));
    // Takes up the spare height, so the board and the strip stay together at the top when the
    // controls column is taller.
    left->addStretch(1);
    body->addLayout(left);
    body->addWidget(buildControls(client));
    layout->addLayout(body);
    // The line with the room above it that the main window leaves.
    layout->addSpacing(7);
    layout->addWidget(separator(client));
    auto* status = new QStatusBar(client);
    status->setSizeGripEnabled(false);
    // The stretch factor of 1 gives the label the free width of the status bar.
    status->addWidget(new QLabel(QStringLiteral("Ход игрока — повторите последовательность"), status), 1);
    layout->addWidget(status);

    QWidget window(nullptr, WindowFrame::windowFlags());
    window.setWindowTitle(QStringLiteral("Ostrel"));
    auto* frame = new WindowFrame(WindowFrame::Kind::Main, client, window);
    // The window takes the frame's preferred size first, then the frame is fitted to the window;
    // the second call reads what the first one set.
    window.resize(frame->sizeHint());
    frame->resize(window.size());
    window.show();
    window.activateWindow();
    // Lets the pending show, layout and activation events run, so the grab sees the finished
    // window.
    QApplication::processEvents();

    // Taken before the menu opens, so the menu bar is shown at rest.
    QImage shot = window.grab().toImage();
    // An open menu is a separate popup; grab it and set it beside the window.
    game->popup(window.mapToGlobal(QPoint(10, 40)));
    // Highlights the entry as if the mouse were on it; the events must then run again before the
    // menu is grabbed.
    game->setActiveAction(newGame);
    QApplication::processEvents();
    const QImage menu = game->grab().toImage();
    // The extra 24 pixels are three gaps of 8: left of the window, between window and menu, and
    // right of the menu. The extra 16 are the gaps above and below.
    QImage canvas(shot.width() + menu.width() + 24, std::max(shot.height(), menu.height()) + 16,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0x70, 0x78, 0x84));
    QPainter painter(&canvas);
    painter.drawImage(8, 8, shot);
    // Starts after the window and two gaps, and 44 pixels lower than the window's top.
    painter.drawImage(shot.width() + 16, 8 + 24 + 20, menu);
    painter.end();
    // A doubled crop of the top left corner shows the small details.
    const QString zoomOut = QString(out).replace(QStringLiteral(".png"), QStringLiteral("-zoom.png"));
    // Exactly twice the crop's size, and the fast transformation does not smooth, so each source
    // pixel becomes a crisp 2 x 2 block.
    const QImage zoom = canvas.copy(0, 0, 560, 300).scaled(1120, 600, Qt::KeepAspectRatio, Qt::FastTransformation);
    // The exit code is 0 only if both files were saved; if the first one fails, the second is not
    // attempted.
    return canvas.save(out) && zoom.save(zoomOut) ? 0 : 1;
}
