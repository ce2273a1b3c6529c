#pragma once

#include "windows/dialogs/AboutBox.h"

#include <QList>
#include <QUrl>

namespace ostrel::test {

// Stands in for the desktop's browser, recording what it was asked to open.
struct FakeBrowser {
    QList<QUrl> opened;
    AboutBox::UrlOpener opener()
    {
        return [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
    }
};

} // namespace ostrel::test
