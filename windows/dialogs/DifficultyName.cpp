/*
 * Finds a difficulty by value in kDifficulties and uses its position there to pick the name.
 */
#include "windows/dialogs/DifficultyName.h"

#include <algorithm>
#include <array>

namespace ostrel {

QString difficultyName(const Difficulty& difficulty)
{
    // Same row order as kDifficulties; a row added there without a name here still compiles and
    // yields an empty string.
    static const std::array<QString, kDifficulties.size()> names{
        QStringLiteral("Лёгкий"),
        QStringLiteral("Средний"),
        QStringLiteral("Нереальный"),
    };
    const auto found = std::find(kDifficulties.begin(), kDifficulties.end(), difficulty);
    return found == kDifficulties.end() ? QString() : names[static_cast<std::size_t>(found - kDifficulties.begin())];
}

} // namespace ostrel
