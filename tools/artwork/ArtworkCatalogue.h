#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace ostrel::artwork {

struct Fonts;

// One file of the game's artwork: where it goes below the output folder, and how to make it.
struct ArtworkFile {
    QString relativePath;
    std::function<QByteArray()> encode;
};

// Every file the game ships, each picture at 1x and, as name@2x, at double resolution.
QList<ArtworkFile> artworkCatalogue(const Fonts& fonts);

} // namespace ostrel::artwork
