#pragma once

#include "ArtworkCatalogue.h"

#include <QImage>

namespace ostrel::artwork {

// All 1x pictures side by side on a checkered ground, decoded from the very bytes the tool
// writes, for judging the artwork at a glance.
QImage contactSheet(const QList<ArtworkFile>& files);

} // namespace ostrel::artwork
