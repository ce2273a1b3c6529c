#include "tests/e2e/game/ResultOnScreen.h"

#include "windows/skin/WindowFrame.h"

namespace ostrel::e2e {

using namespace xdriver;

namespace {

// Where the tool frame puts the client area; in it "OK" at (155, 80) above "Попробовать ещё" at (155, 112), 174 x 25 each.
constexpr int kClientX = WindowFrame::kBorder;
constexpr int kClientY = WindowFrame::titleBarHeight(WindowFrame::Kind::Tool);
constexpr Rect kButtons{155, 80, 174, 57};
// The caption of the lower button, inside its bevel.
constexpr Rect kRestartLabel{159, 116, 166, 17};

constexpr Rgb kInk = Rgb::fromHex(0x1c2634);
constexpr Rgb kGreyedInk = Rgb::fromHex(0x8e98a6);
// The caption covers some 160 pixels of either ink; the rest is the
// button's face, far from both.
constexpr int kCaptionPixels = 40;

} // namespace

Rect ResultOnScreen::buttonsArea() const
{
    const Rect content = contentRect(*display_, dialog_.client).value_or(Rect{});
    return {content.x + kClientX + kButtons.x, content.y + kClientY + kButtons.y, kButtons.width, kButtons.height};
}

ResultOnScreen::Look ResultOnScreen::look() const
{
    const auto content = contentRect(*display_, dialog_.client);
    if (!content || !isViewable(*display_, dialog_.client))
        return Look::Closed;
    const Image label = ScreenReader(*display_).area(
        {content->x + kClientX + kRestartLabel.x, content->y + kClientY + kRestartLabel.y, kRestartLabel.width,
         kRestartLabel.height});
    int ink = 0;
    int greyed = 0;
    for (const Rgb& pixel : label.pixels) {
        ink += colourDistance(pixel, kInk) <= 40 ? 1 : 0;
        greyed += colourDistance(pixel, kGreyedInk) <= 20 ? 1 : 0;
    }
    if (!isViewable(*display_, dialog_.client))
        return Look::Closed;
    if (ink >= kCaptionPixels)
        return Look::Unlocked;
    if (ink == 0 && greyed >= kCaptionPixels)
        return Look::Locked;
    return Look::Unclear;
}

ResultOnScreen::Look ResultOnScreen::lookAfterRepaint(Clock::duration timeout) const
{
    if (!isViewable(*display_, dialog_.client))
        return Look::Closed;
    if (!repaintRoundTrip(*display_, buttonsArea(), timeout))
        return Look::Unclear;
    return look();
}

const char* describe(ResultOnScreen::Look look)
{
    switch (look) {
    case ResultOnScreen::Look::Locked:
        return "locked";
    case ResultOnScreen::Look::Unlocked:
        return "unlocked";
    case ResultOnScreen::Look::Closed:
        return "closed";
    case ResultOnScreen::Look::Unclear:
        break;
    }
    return "unclear";
}

} // namespace ostrel::e2e
