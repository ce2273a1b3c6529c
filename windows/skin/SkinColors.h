#pragma once

#include <QColor>

// The skin's palette in one place: cool steel and silver for the furniture,
// one warm amber accent for what wants the player's attention.
namespace SkinColors {

inline const QColor face{0xdd, 0xe3, 0xec};       // window and dialog background
inline const QColor faceLight{0xf7, 0xf9, 0xfc};
inline const QColor faceShade{0xc6, 0xd1, 0xdf};
inline const QColor line{0x8a, 0x9b, 0xb3};       // ordinary outlines
inline const QColor lineDark{0x5d, 0x70, 0x8c};
inline const QColor etchDark{0xa4, 0xb1, 0xc3};
inline const QColor etchLight{0xff, 0xff, 0xff};

inline const QColor steelLight{0x9d, 0xb8, 0xda};
inline const QColor steel{0x5d, 0x82, 0xb1};
inline const QColor steelDark{0x36, 0x55, 0x80};
inline const QColor steelDeep{0x22, 0x33, 0x4c};

inline const QColor warmLight{0xff, 0xe2, 0xa0};
inline const QColor warm{0xf5, 0xa6, 0x2a};
inline const QColor warmDeep{0xc7, 0x6c, 0x0e};

inline const QColor text{0x1c, 0x26, 0x34};
inline const QColor textDisabled{0x8e, 0x98, 0xa6};
inline const QColor field{0xff, 0xff, 0xff};
inline const QColor navy{0x00, 0x00, 0x80};        // the "II" after the main caption

} // namespace SkinColors
