#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace ostrel {

class DecorativeText;
class WebLink;

// The maker's banner, a decorative text and a link to the game's home page.
// It only shows things: nothing in it touches the game.
class AboutBox final : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{310, 263};

    // Hands an address to the desktop; returns whether that worked.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // Opens the home page of the build with the desktop's browser.
    explicit AboutBox(QWidget* parent);
    // The same with another address and opener; the address still has to be
    // an http(s) one to be opened.
    AboutBox(QWidget* parent, const QUrl& homePage, UrlOpener opener);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeControls();
    void fitMemoText();
    void openHomePage();

    QUrl homePage_;
    UrlOpener opener_;
    QLabel* logo_ = nullptr;
    DecorativeText* memo_ = nullptr;
    QPushButton* okButton_ = nullptr;
    WebLink* link_ = nullptr;
};

} // namespace ostrel
