/*
 * Checks what a setting makes of sound and damaged settings files, and what a save leaves on disk.
 * Each data row starts in a new configuration folder from init. writeSettings puts raw bytes at
 * the settings path, a SoundSetting loads or saves, and read fetches the bytes back for
 * comparison.
 */
#include "windows/SoundSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a settings file written by hand, or damaged, leaves of the player's choice.
class SoundSettingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsWhatTheFileSays_data();
    void readsWhatTheFileSays();
    void savingKeepsWhatCouldBeRead_data();
    void savingKeepsWhatCouldBeRead();
    void savingAReadableFileLeavesNoCopy();

private:
    QString settingsFile() const { return config_->path() + "/ostrel2/ostrel2.conf"; }
    void writeSettings(const QByteArray& text) const;
    static QByteArray read(const QString& path);

    std::unique_ptr<QTemporaryDir> config_;
};

void SoundSettingTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
}

void SoundSettingTest::writeSettings(const QByteArray& text) const
{
    QVERIFY(QDir().mkpath(config_->path() + "/ostrel2"));
    QFile file(settingsFile());
    // A failed check here leaves this helper but not the test that called it. The file closes on
    // return, so the text is on disk before anything loads it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray SoundSettingTest::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SoundSettingTest::readsWhatTheFileSays_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("muted") << QByteArray("[sound]\nenabled=false\n") << false;
    // This row and the next put the broken line after and before the choice, so neither giving up
    // at the damage nor dropping what came earlier would pass.
    QTest::newRow("muted, then an unreadable line") << QByteArray("[sound]\nenabled=false\n[broken\n") << false;
    QTest::newRow("an unreadable line, then muted") << QByteArray("[broken\n[sound]\nenabled=false\n") << false;
    QTest::newRow("not a choice the game wrote") << QByteArray("[sound]\nenabled=maybe\n") << true;
}

void SoundSettingTest::readsWhatTheFileSays()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, enabled);
    writeSettings(text);
    QCOMPARE(ostrel::SoundSetting().load(), enabled);
    QCOMPARE(read(settingsFile()), text); // reading never rewrites
}

void SoundSettingTest::savingKeepsWhatCouldBeRead_data()
{
    QTest::addColumn<bool>("readFirst");
    QTest::addColumn<int>("saves");
    QTest::newRow("saved unread") << false << 1;
    // As the game does: read at start, saved at the first change.
    QTest::newRow("read, then saved") << true << 1;
    // The second save finds the file whole and leaves the copy of the damaged one be.
    QTest::newRow("read, then saved twice") << true << 2;
}

void SoundSettingTest::savingKeepsWhatCouldBeRead()
{
    QFETCH(bool, readFirst);
    QFETCH(int, saves);
    // The damage sits between two readable settings, so both sides of it have to survive the save.
    const QByteArray text("[sound]\nenabled=false\n[broken\n[window]\nx=10\n");
    writeSettings(text);
    ostrel::SoundSetting setting;
    if (readFirst)
        QVERIFY(!setting.load());
    // The last save turns sound on and an earlier one keeps it off: with two saves the calls are
    // save(false), then save(true). The file therefore ends up different from the muted text it
    // began with.
    for (int save = 1; save <= saves; ++save)
        QVERIFY(setting.save(save == saves));
    const QByteArray saved = read(settingsFile());
    QVERIFY2(saved.contains("enabled=true"), saved.constData());
    QVERIFY2(saved.contains("[window]\nx=10"), "a setting the game could read survives the rewrite");
    // After two saves this still has to be the damaged original; a second copy would have replaced
    // it with the first save's output.
    QCOMPARE(read(settingsFile() + ".unreadable"), text);
    QVERIFY(ostrel::SoundSetting().load());
}

void SoundSettingTest::savingAReadableFileLeavesNoCopy()
{
    // Starts enabled and saves muted, so a save that wrote nothing would fail the last check.
    writeSettings("[sound]\nenabled=true\n");
    QVERIFY(ostrel::SoundSetting().save(false));
    QVERIFY(!QFile::exists(settingsFile() + ".unreadable"));
    QVERIFY(!ostrel::SoundSetting().load());
}

QTEST_MAIN(SoundSettingTest)
#include "SoundSettingTest.moc"
