/*
 * Checks that the sound toggle starts on, mutes the cues, and carries the player's choice to the
 * next run through a settings file. Before each test function and data row, init supplies a fresh
 * configuration folder and zeroed counters. makeControl then builds a new output, cues and
 * control, which together stand for one run of the game. Tests flip the toggle, fire cues, and
 * read the result from the counters or the saved text.
 */
#include "audio/SoundCues.h"
#include "windows/SoundControl.h"
#include "windows/SoundSetting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using ostrel::SoundControl;

namespace {

// Counts what reaches the output; the control's job is only the choice.
class CountingOutput final : public ostrel::audio::SoundOutput {
public:
    void prepare() override {}
    void play(const ostrel::audio::Cue&) override { ++*plays; }
    void release() override {}
    void silence() override { ++*silences; }
    int* plays;
    int* silences;
};

} // namespace

class SoundControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void soundIsOnByDefault();
    void choiceIsRememberedForTheNextRun();
    void mutingEndsASoundAndSilencesLaterCues();
    void badSettingsKeepTheDefault_data();
    void badSettingsKeepTheDefault();

private:
    std::unique_ptr<SoundControl> makeControl();
    QString settingsFile() const { return config_->path() + "/ostrel2/ostrel2.conf"; }
    QByteArray savedText() const;

    std::unique_ptr<QTemporaryDir> config_;
    // The cues of the last control made, as a run of the game has them.
    std::unique_ptr<CountingOutput> output_;
    // Declared after output_ and so destroyed before it: the cues are built on a reference to that
    // output.
    std::unique_ptr<ostrel::audio::SoundCues> cues_;
    int plays_ = 0;
    int silences_ = 0;
};

void SoundControlTest::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    plays_ = silences_ = 0;
}

std::unique_ptr<SoundControl> SoundControlTest::makeControl()
{
    // The old cues were built on the old output, so they go before it is replaced. A control from
    // an earlier call was given these cues and should be gone by now.
    cues_.reset();
    output_ = std::make_unique<CountingOutput>();
    output_->plays = &plays_;
    output_->silences = &silences_;
    cues_ = std::make_unique<ostrel::audio::SoundCues>(*output_);
    return std::make_unique<SoundControl>(*cues_, nullptr);
}

QByteArray SoundControlTest::savedText() const
{
    QFile file(settingsFile());
    // A missing or unreadable file gives an empty array, on which the tests' contains checks fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SoundControlTest::soundIsOnByDefault()
{
    const auto control = makeControl();
    QAction* toggle = control->toggleAction();
    QCOMPARE(toggle->text(), QStringLiteral("&Звук"));
    QVERIFY(toggle->isCheckable());
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    cues_->pressCounted(3);
    QCOMPARE(plays_, 1);
    QVERIFY2(!QFile::exists(settingsFile()), "nothing is written before the player chooses");
}

void SoundControlTest::choiceIsRememberedForTheNextRun()
{
    // The control dies at the end of this statement, so the choice has to be on disk by then.
    // setChecked emits toggled but not triggered, so the save cannot depend on a click.
    makeControl()->toggleAction()->setChecked(false);
    // What the next run will read, straight from the disk.
    QVERIFY(savedText().contains("enabled=false"));
    QVERIFY(!ostrel::SoundSetting().load());

    const auto next = makeControl();
    QVERIFY(!next->toggleAction()->isChecked());
    // Nothing has flipped this second control, so a count of 0 means it muted its new cues from
    // the stored choice alone.
    cues_->pressCounted(1);
    QCOMPARE(plays_, 0);

    next->toggleAction()->trigger();
    QVERIFY(savedText().contains("enabled=true"));
}

void SoundControlTest::mutingEndsASoundAndSilencesLaterCues()
{
    const auto control = makeControl();
    cues_->phaseChanged(ostrel::Phase::ShowLit, 2);
    QCOMPARE(plays_, 1);
    control->toggleAction()->trigger();
    QCOMPARE(silences_, 1);
    cues_->phaseChanged(ostrel::Phase::ShowLit, 3);
    cues_->gameOver(ostrel::Outcome::Lost);
    QCOMPARE(plays_, 1);
}

void SoundControlTest::badSettingsKeepTheDefault_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("savable");
    // The tests run as root in CI, where file modes do not stop a read or a
    // write: a folder where the file should be, and a file where the folder
    // should be, stop everyone.
    QTest::newRow("garbled file") << "garbled" << true;
    QTest::newRow("value that is not a choice") << "nonsense value" << true;
    QTest::newRow("unreadable file") << "folder as file" << false;
    QTest::newRow("folder that cannot be written") << "file as folder" << false;
}

void SoundControlTest::badSettingsKeepTheDefault()
{
    QFETCH(QString, damage);
    QFETCH(bool, savable);
    const QString folder = config_->path() + "/ostrel2";
    if (damage == "file as folder") {
        // A plain file takes the folder's name, so no folder can be made there.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (damage == "folder as file") {
        // Makes a folder named ostrel2.conf, which cannot be opened as a file.
        QVERIFY(QDir().mkpath(settingsFile()));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The garbled bytes begin with a NUL, where QByteArray would stop if it had to find the
        // length itself, so the length is passed.
        file.write(damage == "garbled" ? QByteArray("\x00\xff[sound\n=\x01\x02enabled=\xfe\n[[[\n", 24)
                                       : QByteArray("[sound]\nenabled=maybe\n"));
    }

    const auto control = makeControl();
    QVERIFY(control->toggleAction()->isChecked());
    control->toggleAction()->setChecked(false);
    QVERIFY2(!control->toggleAction()->isChecked(), "the choice holds for this run");
    cues_->pressCounted(4);
    QCOMPARE(plays_, 0);
    if (savable)
        QVERIFY(savedText().contains("enabled=false"));
}

QTEST_MAIN(SoundControlTest)
#include "SoundControlTest.moc"
