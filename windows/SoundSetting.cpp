#include "windows/SoundSetting.h"

#include <QSettings>
#include <QStandardPaths>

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

} // namespace

bool loadSoundEnabled()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return true;
    // Only a plain "false" turns sound off: anything else is not a choice the game wrote.
    return settings.value(kKey).toString() != QLatin1String("false");
}

bool saveSoundEnabled(bool enabled)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kKey, enabled);
    settings.sync();
    // A garbled file reads as FormatError, yet sync() has rewritten it whole.
    return settings.status() != QSettings::AccessError;
}

} // namespace ostrel
