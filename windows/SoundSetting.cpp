#include "windows/SoundSetting.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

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

// Whether the file holds lines the parser cannot read, asked of a copy at a
// path of its own: Qt keeps every file it has parsed in a cache for the
// process and, while the file is unchanged on disk, gives later readers its
// settings without its error: the file the game read at start would seem whole.
bool hasUnreadableLines(const QString& path)
{
    const QTemporaryDir dir;
    const QString copy = dir.path() + QStringLiteral("/ostrel2.conf");
    return dir.isValid() && QFile::copy(path, copy) &&
           QSettings(copy, QSettings::IniFormat).status() == QSettings::FormatError;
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

bool loadSoundEnabled()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    // A FormatError still leaves every setting read before and after the bad line.
    if (settings.status() == QSettings::AccessError)
        return true;
    // Only a plain "false" turns sound off: anything else is not a choice the game wrote.
    return settings.value(kKey).toString() != QLatin1String("false");
}

bool saveSoundEnabled(bool enabled)
{
    const QString path = settingsPath();
    if (hasUnreadableLines(path))
        keepUnreadableCopy(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kKey, enabled);
    settings.sync();
    // A file that could not be fully read keeps its FormatError, yet sync() has rewritten it.
    return settings.status() != QSettings::AccessError;
}

} // namespace ostrel
