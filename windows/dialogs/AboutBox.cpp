#include "windows/dialogs/AboutBox.h"

#include "assets/Artwork.h"
#include "windows/dialogs/DecorativeText.h"
#include "windows/dialogs/DialogPlacement.h"
#include "windows/dialogs/HomePage.h"
#include "windows/dialogs/TextFit.h"
#include "windows/dialogs/WebLink.h"
#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/WindowFrame.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace ostrel {

namespace {

constexpr std::array<const char*, 5> kDecorativeLines{
    "1110010000101101010100011110010011010100",
    "1010011010101010101100101010010101010100",
    "0101010101110001001010101101010010001010",
    "1110011001010110101101000100110101010101",
    "0110010101010101000101010011011101010100",
};
constexpr int kRepeats = 4;

// Distances kept from the client's edges when the box is enlarged: the memo
// takes up the extra room, the button and the link stay at the bottom.
constexpr int kMemoTop = 104;
constexpr int kMemoBottomGap = 38;   // 263 - (104 + 121)
constexpr int kButtonBottomGap = 31; // 263 - 232
constexpr int kLinkRightGap = 1;     // 310 - (184 + 125)
constexpr int kLinkBottomGap = 23;   // 263 - 240
constexpr QSize kLinkSize{125, 13};

// The five lines shown four times over, each ending in a line break.
QString decorativeText()
{
    QString text;
    for (int i = 0; i < kRepeats; ++i) {
        for (const char* line : kDecorativeLines)
            text += QLatin1String(line) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : AboutBox(parent, homePageUrl(), [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

AboutBox::AboutBox(QWidget* parent, const QUrl& homePage, UrlOpener opener)
    : QDialog(parent, WindowFrame::dialogFlags())
    , homePage_(homePage)
    , opener_(std::move(opener))
{
    setWindowTitle(QStringLiteral("О программе"));
    setFont(fonts::tahoma(13));
    // Smaller than designed, the memo would cover the button and the logo
    // would be cut; larger is the player's to choose.
    setMinimumSize(WindowFrame::outerSize(WindowFrame::Kind::Tool, kClientSize));
    resize(minimumSize());
    QWidget* client = WindowFrame::addToolFrame(*this);

    logo_ = new QLabel(client);
    logo_->setAccessibleName(QStringLiteral("Эмблема"));

    memo_ = new DecorativeText(client);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setPlainText(decorativeText());
    memo_->setAccessibleName(QStringLiteral("Узор из двоичных цифр"));
    QPalette paper = memo_->palette();
    paper.setColor(QPalette::Base, palette::field);
    paper.setColor(QPalette::Text, palette::ink);
    memo_->setPalette(paper);

    okButton_ = new QPushButton(QStringLiteral("OK"), client);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    link_ = new WebLink(homePage_.toString(), client);
    link_->setFont(fonts::defaultFont());
    link_->setAccessibleName(QStringLiteral("Домашняя страница игры"));
    link_->setAccessibleDescription(homePage_.toString());
    connect(link_, &WebLink::clicked, this, &AboutBox::openHomePage);

    // What the logo and the link show, read with the box as it opens.
    setAccessibleDescription(QStringLiteral("Ostrel II, версия %1. Домашняя страница: %2.")
                                 .arg(QStringLiteral(OSTREL_VERSION), homePage_.toString()));

    placeControls();
    fitCaptions(*this);
}

void AboutBox::placeControls()
{
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    logo_->setGeometry(0, 0, 310, 100);
    memo_->setGeometry(0, kMemoTop, w, h - kMemoTop - kMemoBottomGap);
    fitMemoText();
    okButton_->setGeometry(6, h - kButtonBottomGap, 171, 25);

    // An address longer than the designed width widens the link to the left
    // rather than losing its beginning.
    const int textWidth = QFontMetrics(link_->font()).horizontalAdvance(link_->text());
    const int linkWidth = std::max(kLinkSize.width(), textWidth);
    link_->setGeometry(w - kLinkRightGap - linkWidth, h - kLinkBottomGap, linkWidth, kLinkSize.height());
}

void AboutBox::fitMemoText()
{
    // Each line of digits stays one line: the memo's face shrinks as far as
    // needed rather than breaking a line in two.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo_->verticalScrollBar());
    const int margins = 2 * memo_->frameWidth() + 2 * static_cast<int>(memo_->document()->documentMargin());
    const int cursor = 1;
    const int textWidth = memo_->width() - scrollBar - margins - cursor;
    QStringList lines;
    for (const char* line : kDecorativeLines)
        lines.append(QLatin1String(line));
    memo_->setFont(fittingFont(font(), lines, textWidth));
}

void AboutBox::openHomePage()
{
    if (opener_ && isWebAddress(homePage_))
        opener_(homePage_);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // Every opening starts from the designed size, in the middle of the game's window.
    resize(minimumSize());
    placeControls(); // the style, and with it the scroll bar's width, may have changed
    logo_->setPixmap(assets::pixmap(QLatin1String(assets::kLogoPath), devicePixelRatioF()));
    centreOnParent(*this);
    okButton_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void AboutBox::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Closed, the box would keep its window's image at the size the player
    // last gave it, on X a shared image of up to the whole screen, which the
    // next opening shrinks only when it is far too large. So the closed box
    // gives its native window back, and the next opening makes a new one at
    // the designed size. Not from here: the hide may come from within that
    // window's own event, a click on OK or on the close box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                destroy();
        },
        Qt::QueuedConnection);
}

void AboutBox::resizeEvent(QResizeEvent* event)
{
    placeControls();
    QDialog::resizeEvent(event);
}

} // namespace ostrel
