/*
 * Decodes the encoded files back into pictures, adds enlarged copies of the small ones at the end,
 * and arranges them in rows. Positions are worked out before anything is drawn, because the
 * sheet's height is known only once the last row is placed.
 */
#include "ContactSheet.h"

#include <QPainter>

namespace ostrel::artwork {

namespace {

constexpr int kWidth = 1260;
constexpr int kGap = 10;

void paintChecks(QImage& sheet)
{
    QPainter painter(&sheet);
    constexpr int cell = 10;
    // The cell's column and row numbers add up to (x + y) / cell, and neighbours differ in parity,
    // which makes the checks.
    for (int y = 0; y < sheet.height(); y += cell)
        for (int x = 0; x < sheet.width(); x += cell)
            painter.fillRect(x, y, cell, cell,
                             ((x + y) / cell) % 2 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xb8, 0xb8, 0xb8));
}

// Small icons are shown again, magnified without smoothing, so single pixels can be judged.
constexpr int kSmallIcon = 32;
constexpr int kMagnification = 4;

bool isDoubleScale(const QString& path) { return path.contains(QLatin1String("@2x")); }

} // namespace

QImage contactSheet(const QList<ArtworkFile>& files)
{
    QList<QImage> pictures;
    QList<QImage> magnified;
    for (const ArtworkFile& file : files) {
        if (isDoubleScale(file.relativePath))
            continue;
        const QImage picture = QImage::fromData(file.encode());
        // An entry that does not decode to an image is left out instead of failing the sheet.
        if (picture.isNull())
            continue;
        pictures.append(picture);
        if (picture.width() <= kSmallIcon)
            magnified.append(picture.scaled(picture.size() * kMagnification));
    }
    pictures += magnified;

    // Lay the pictures out in rows, wrapping at the sheet's width.
    QList<QPoint> places;
    QPoint pen(kGap, kGap);
    int rowHeight = 0;
    for (const QImage& picture : pictures) {
        // The right limit is 1250: at x = 1130 a picture 120 wide still fits, one 121 wide starts
        // a new row.
        if (pen.x() + picture.width() > kWidth - kGap) {
            pen = QPoint(kGap, pen.y() + rowHeight + kGap);
            rowHeight = 0;
        }
        places.append(pen);
        pen.rx() += picture.width() + kGap;
        rowHeight = qMax(rowHeight, picture.height());
    }

    QImage sheet(kWidth, pen.y() + rowHeight + kGap, QImage::Format_RGB32);
    paintChecks(sheet);
    QPainter painter(&sheet);
    for (qsizetype i = 0; i < pictures.size(); ++i)
        painter.drawImage(places[i], pictures[i]);
    return sheet;
}

} // namespace ostrel::artwork
