#pragma once

#include <QUrl>

namespace ostrel {

// The game's home page, fixed when the game is built (OSTREL_HOMEPAGE_URL).
QUrl homePageUrl();

// Only a complete http or https address with a host may be handed to the
// desktop: anything else (file:, javascript:, a relative path) could run or
// reveal something on the player's machine.
bool isWebAddress(const QUrl& url);

} // namespace ostrel
