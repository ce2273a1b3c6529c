#pragma once

#include "assets/Artwork.h"
#include "game/BoardLook.h"

#include <QAbstractButton>
#include <QPixmap>

#include <array>

namespace ostrel {

// One orb tile: a 200 × 200 button drawn by the skin's tile painter for its
// look, with its face picture centred on top.
class TileButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSize = 200; // square

    // number: 1..6, which picks the orb's colour.
    TileButton(int number, QWidget* parent);

    int number() const { return number_; }
    bool isLit() const { return lit_; }

    // The lit face or the one at rest, painted at once.
    void setLit(bool lit);
    void setLook(TileLook look);
    // Decodes the lit face ahead of a game, so that lighting the tile is
    // only a paint. A window at rest shows the unlit faces alone and holds
    // no more.
    void prepareLitFace();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const assets::TrimmedPicture& face(bool lit);
    QPixmap background() const;

    int number_;
    bool lit_ = false;
    TileLook look_ = TileLook::Passive;
    std::array<assets::TrimmedPicture, 2> faces_; // trimmed: half of an unlit face is clear
    qreal facesRatio_ = 0;
};

// The orb colour of tile 1..6 in Russian, as a screen reader speaks it.
QString tileColourName(int number);

} // namespace ostrel
