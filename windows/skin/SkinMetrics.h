#pragma once

#include <QMargins>
#include <QSize>

// Fixed sizes of the skinned window frame. The main window sizes itself from
// these so its client area comes out exactly as designed.
namespace SkinMetrics {

inline constexpr int kBorder = 4;          // left, right and bottom edge of a skinned window
inline constexpr int kTitleBarHeight = 26; // the caption strip, its top edge included
inline constexpr QSize kCaptionButton{21, 18};
inline constexpr int kCaptionButtonGap = 2;

// Space the frame takes around the client widget.
inline constexpr QMargins frameMargins()
{
    return {kBorder, kTitleBarHeight, kBorder, kBorder};
}

// Outer size of a skinned window whose client widget is `client`.
inline constexpr QSize outerSize(QSize client)
{
    return {client.width() + 2 * kBorder, client.height() + kTitleBarHeight + kBorder};
}

} // namespace SkinMetrics
