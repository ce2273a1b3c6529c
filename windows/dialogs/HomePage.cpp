/*
 * Supplies the address set by the build and decides which addresses count as web pages.
 */
#include "windows/dialogs/HomePage.h"

#ifndef OSTREL_HOMEPAGE_URL
#error "OSTREL_HOMEPAGE_URL must be defined by the build"
#endif

namespace ostrel {

QUrl homePageUrl()
{
    // StrictMode leaves a malformed address invalid instead of repairing it, so isWebAddress()
    // refuses it.
    return QUrl(QStringLiteral(OSTREL_HOMEPAGE_URL), QUrl::StrictMode);
}

bool isWebAddress(const QUrl& url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace ostrel
