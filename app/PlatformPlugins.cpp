#include "app/PlatformPlugins.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <fcntl.h>
#include <linux/fb.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

namespace ostrel {

namespace {

// Where Qt looks for platform plugins, in its order.
QStringList pluginDirectories(const std::optional<std::string>& extraDirectory)
{
    QStringList directories;
    if (extraDirectory)
        directories << QString::fromStdString(*extraDirectory);
    if (const char* value = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"))
        directories << QString::fromLocal8Bit(value);
    if (const char* value = std::getenv("QT_PLUGIN_PATH"))
        for (const QString& path : QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            directories << path + QStringLiteral("/platforms");
    directories << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return directories;
}

bool offersKey(const QString& file, const QString& key)
{
    // Reads the plugin's metadata without loading it.
    const QJsonArray keys = QPluginLoader(file).metaData().value(QStringLiteral("MetaData")).toObject()
                                .value(QStringLiteral("Keys")).toArray();
    for (const QJsonValue& offered : keys)
        if (offered.toString().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool installed(const QString& key, const QStringList& directories)
{
    // Most plugins' files are named after their key, and Wayland's after its
    // kind of buffers; trying those first spares reading all the others.
    QStringList likely{QStringLiteral("libq") + key.toLower() + QStringLiteral(".so")};
    if (key.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        likely << QStringLiteral("libqwayland-generic.so");
    for (const QString& directory : directories)
        for (const QString& name : likely)
            if (const QString file = directory + QLatin1Char('/') + name; QFileInfo::exists(file) && offersKey(file, key))
                return true;
    for (const QString& directory : directories)
        for (const QFileInfo& file : QDir(directory).entryInfoList({QStringLiteral("*.so")}, QDir::Files))
            if (offersKey(file.filePath(), key))
                return true;
    return false;
}

// Why the framebuffer plugin would find no screen on `device`: it opens the
// device and asks it for its fixed and variable screen information.
std::optional<std::string> framebufferProblem(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return device + " cannot be opened";
    fb_fix_screeninfo fixed{};
    fb_var_screeninfo variable{};
    const bool answers = ::ioctl(fd, FBIOGET_FSCREENINFO, &fixed) == 0 && ::ioctl(fd, FBIOGET_VSCREENINFO, &variable) == 0;
    ::close(fd);
    if (!answers)
        return device + " is not a framebuffer";
    return std::nullopt;
}

bool anyRenderDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("card*")}, QDir::System).isEmpty();
}

// "fb=/dev/fb1" among linuxfb's options, else its default device.
std::string framebufferOf(std::string_view options)
{
    for (std::size_t start = 0; start <= options.size();) {
        const std::size_t end = std::min(options.find(':', start), options.size());
        const std::string_view option = options.substr(start, end - start);
        if (option.starts_with("fb="))
            return std::string(option.substr(3));
        start = end + 1;
    }
    return "/dev/fb0";
}

} // namespace

std::optional<std::string> platformPluginProblem(std::string_view name, std::string_view options,
                                                 const std::optional<std::string>& extraDirectory)
{
    const std::string quoted = "Qt platform \"" + std::string(name) + "\"";
    if (!installed(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), pluginDirectories(extraDirectory)))
        return quoted + " (not installed)";
    if ((name == "eglfs" || name == "minimalegl") && !anyRenderDevice())
        return quoted + " (no /dev/dri/card*)";
    if (name == "linuxfb") {
        // The plugin draws through DRM instead of the framebuffer device only when its variable says so.
        if (qEnvironmentVariableIntValue("QT_QPA_FB_DRM") != 0) {
            if (!anyRenderDevice())
                return quoted + " (no /dev/dri/card*)";
        } else if (auto problem = framebufferProblem(framebufferOf(options))) {
            return quoted + " (" + *problem + ")";
        }
    }
    return std::nullopt;
}

} // namespace ostrel
