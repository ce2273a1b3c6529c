#pragma once

#include "game/TileView.h"

#include <QAbstractButton>
#include <QPixmap>

#include <array>

namespace ostrel {

// One orb tile: a 200 × 200 button drawn by the skin's tile painter for its
// look, with its face picture centred on top.
class TileButton final : public QAbstractButton, public TileView {
    Q_OBJECT

public:
    static constexpr int kSize = 200; // square

    // number: 1..6, which picks the orb's colour.
    TileButton(int number, QWidget* parent);

    int number() const { return number_; }
    Face face() const { return face_; }
    Look look() const { return look_; }

    void setFace(Face face) override;
    void setLook(Look look) override;
    void setEnabled(bool enabled) override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadFaces();
    QPixmap background() const;

    int number_;
    Face face_ = Face::Unlit;
    Look look_ = Look::Passive;
    std::array<QPixmap, 2> faces_;
    qreal facesRatio_ = 0;
};

// The orb colour of tile 1..6 in Russian, as a screen reader speaks it.
QString tileColourName(int number);

} // namespace ostrel
