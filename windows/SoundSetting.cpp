#include "windows/SoundSetting.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <utility>

namespace ostrel {

namespace {

const QString kKey = QStringLiteral("sound/enabled");

// Looked up at every use rather than once per process, as QSettings's own
// user scope does, so the file always follows XDG_CONFIG_HOME.
QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ostrel2/ostrel2.conf");
}

// A file with lines the parser cannot read still yields every line it could;
// rewriting it would drop the others, so they are kept in a copy beside it.
void keepUnreadableCopy(const QString& path)
{
    const QString copy = path + QStringLiteral(".unreadable");
    QFile::remove(copy);
    if (QFile::copy(path, copy))
        std::fprintf(stderr, "ostrel2: the settings file had lines it could not read; they are kept in %s\n",
                     qPrintable(copy));
}

} // namespace

bool SoundSetting::load()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    // A FormatError still leaves every setting read before and after the bad line.
    if (settings.status() == QSettings::AccessError)
        return true;
    unreadableLines_ = settings.status() == QSettings::FormatError;
    // Only a plain "false" turns sound off: anything else is not a choice the game wrote.
    return settings.value(kKey).toString() != QLatin1String("false");
}

bool SoundSetting::save(bool enabled)
{
    const QString path = settingsPath();
    QSettings settings(path, QSettings::IniFormat);
    if (std::exchange(unreadableLines_, false) || settings.status() == QSettings::FormatError)
        keepUnreadableCopy(path);
    settings.setValue(kKey, enabled);
    settings.sync();
    // A file that could not be fully read keeps its FormatError, yet sync() has rewritten it.
    return settings.status() != QSettings::AccessError;
}

} // namespace ostrel
