// What a screen reader's user hears of a game, phase by phase: each tile
// where its name fits between two tiles, the round's tiles at the turn
// where they come too fast.

#include "game/Difficulty.h"
#include "windows/board/GameNarration.h"
#include "windows/dialogs/DifficultyName.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

using ostrel::Phase;

namespace {

using Steps = std::vector<std::pair<Phase, int>>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class GameNarrationTest : public QObject {
    Q_OBJECT

private slots:
    void saysEachPhase_data();
    void saysEachPhase();
    void tilesAreNamedAsTheyLightOnlyAtTheEasyLevel_data();
    void tilesAreNamedAsTheyLightOnlyAtTheEasyLevel();
};

void GameNarrationTest::saysEachPhase_data()
{
    QTest::addColumn<int>("showIntervalMs");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("said");

    const Steps round{{Phase::Pause, 0},   {Phase::ShowDark, 0}, {Phase::ShowLit, 1}, {Phase::ShowDark, 1},
                      {Phase::ShowLit, 6}, {Phase::ShowDark, 6}, {Phase::Input, 0},   {Phase::Over, 0}};
    QTest::newRow("easy: each tile as it lights")
        << 400 << round << QStringList{"Смотрите", "", "Синий", "", "Фиолетовый", "", "Ваш ход", "Игра окончена"};
    QTest::newRow("medium: the tiles at the turn")
        << 200 << round << QStringList{"Смотрите", "", "", "", "", "", "Ваш ход: Синий, Фиолетовый", "Игра окончена"};
    QTest::newRow("a repeated tile is named each time")
        << 100 << Steps{{Phase::Pause, 0}, {Phase::ShowLit, 3}, {Phase::ShowLit, 3}, {Phase::Input, 0}}
        << QStringList{"Смотрите", "", "", "Ваш ход: Салатовый, Салатовый"};
    // A new game started during a show begins its own round: the turn names
    // only what was shown since.
    QTest::newRow("a show begun again forgets the tiles before")
        << 200 << Steps{{Phase::Pause, 0}, {Phase::ShowLit, 2}, {Phase::Pause, 0}, {Phase::ShowLit, 4}, {Phase::Input, 0}}
        << QStringList{"Смотрите", "", "Смотрите", "", "Ваш ход: Янтарный"};
    QTest::newRow("idle says nothing") << 400 << Steps{{Phase::Idle, 0}} << QStringList{""};
}

void GameNarrationTest::saysEachPhase()
{
    QFETCH(int, showIntervalMs);
    QFETCH(Steps, steps);
    QFETCH(QStringList, said);

    ostrel::GameNarration narration;
    narration.setShowInterval(ostrel::Millis{showIntervalMs});
    QStringList heard;
    for (const auto& [phase, tile] : steps)
        heard << narration.onPhase(phase, tile);
    QCOMPARE(heard, said);
}

void GameNarrationTest::tilesAreNamedAsTheyLightOnlyAtTheEasyLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("said");
    // The easy level's tiles come every 1.2 s, which a colour's name fits
    // in; the others' every 0.6 s and 0.3 s, which none does.
    QTest::newRow("easy") << QStringLiteral("Лёгкий") << QStringList{"Смотрите", "Синий", "Фиолетовый", "Ваш ход"};
    QTest::newRow("medium") << QStringLiteral("Средний") << QStringList{"Смотрите", "", "", "Ваш ход: Синий, Фиолетовый"};
    QTest::newRow("unreal") << QStringLiteral("Нереальный") << QStringList{"Смотрите", "", "", "Ваш ход: Синий, Фиолетовый"};
}

void GameNarrationTest::tilesAreNamedAsTheyLightOnlyAtTheEasyLevel()
{
    QFETCH(QString, level);
    QFETCH(QStringList, said);

    const auto difficulty = std::find_if(ostrel::kDifficulties.begin(), ostrel::kDifficulties.end(),
                                         [&](const ostrel::Difficulty& d) { return ostrel::difficultyName(d) == level; });
    QVERIFY(difficulty != ostrel::kDifficulties.end());
    ostrel::GameNarration narration;
    narration.setShowInterval(difficulty->showInterval);
    QStringList heard;
    for (const auto& [phase, tile] : Steps{{Phase::Pause, 0}, {Phase::ShowLit, 1}, {Phase::ShowLit, 6}, {Phase::Input, 0}})
        heard << narration.onPhase(phase, tile);
    QCOMPARE(heard, said);
}

QTEST_APPLESS_MAIN(GameNarrationTest)
#include "GameNarrationTest.moc"
