/*
 * Builds the table of tile keys on the first call and returns that same table from then on.
 */
#include "windows/board/TileKeys.h"

namespace ostrel {

const std::vector<TileKey>& tileKeys()
{
    static const std::vector<TileKey> keys = [] {
        // Latin letter, the letter on the same key of a Russian layout, keypad digit.
        struct Row {
            Qt::Key latin;
            char16_t russian;
            Qt::Key keypad;
        };
        const Row rows[] = {
            {Qt::Key_Q, u'Й', Qt::Key_7}, {Qt::Key_W, u'Ц', Qt::Key_8}, {Qt::Key_E, u'У', Qt::Key_9},
            {Qt::Key_A, u'Ф', Qt::Key_4}, {Qt::Key_S, u'Ы', Qt::Key_5}, {Qt::Key_D, u'В', Qt::Key_6},
        };
        std::vector<TileKey> keys;
        // Rows run in the board's order, left to right and then down, so the fourth, A, gets tile
        // 4.
        int tile = 1;
        for (const Row& row : rows) {
            // The Latin key must stay first for its tile: AccessibleTile reads out the first one
            // it finds.
            keys.push_back({QKeySequence(row.latin), tile});
            keys.push_back({QKeySequence(QString(QChar(row.russian))), tile});
            keys.push_back({QKeySequence(Qt::KeypadModifier | row.keypad), tile});
            ++tile;
        }
        return keys;
    }();
    return keys;
}

} // namespace ostrel
