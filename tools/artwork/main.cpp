// ostrel-artwork OUTPUT_DIR [--contact-sheet FILE]
//
// Paints every picture the game ships into OUTPUT_DIR. The same build on the same Debian
// release always writes the same bytes, which the asset tests hold it to.

#include "ArtworkCatalogue.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "ImageEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
}

int usage()
{
    std::fputs("usage: ostrel-artwork OUTPUT_DIR [--contact-sheet FILE]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a platform plugin, but nothing here ever opens a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString sheetPath;
    const qsizetype sheetOption = args.indexOf(QLatin1String("--contact-sheet"));
    if (sheetOption >= 0) {
        if (sheetOption + 1 >= args.size())
            return usage();
        sheetPath = args.at(sheetOption + 1);
        args.remove(sheetOption, 2);
    }
    if (args.size() != 1)
        return usage();
    const QDir outputDir(args.first());

    try {
        const ostrel::artwork::Fonts fonts = ostrel::artwork::Fonts::load();
        const QList<ostrel::artwork::ArtworkFile> files = ostrel::artwork::artworkCatalogue(fonts);
        for (const ostrel::artwork::ArtworkFile& file : files)
            writeFile(outputDir.filePath(file.relativePath), file.encode());
        if (!sheetPath.isEmpty())
            writeFile(sheetPath,
                      ostrel::artwork::encodePng(ostrel::artwork::contactSheet(files)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ostrel-artwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
