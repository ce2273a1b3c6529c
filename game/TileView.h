#pragma once

namespace ostrel {

// The picture a tile shows: the orb at rest or the orb lit inside its ring.
enum class Face { Unlit, Lit };

// How a tile is drawn: the input look tells the player it is their turn;
// the passive look is worn at every other moment.
enum class Look { Input, Passive };

// One tile on screen, as the game core sees it.
class TileView {
public:
    virtual ~TileView() = default;
    virtual void setFace(Face face) = 0;
    virtual void setLook(Look look) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace ostrel
