// SPDX-License-Identifier: MIT
// Draws the card sheet and the application icon and writes them into the
// folder named on the command line. The pictures the game shows as soon as it
// starts are also written as ready pixels (<name>.pixels), which the game
// embeds and uses in place instead of decoding a PNG at every start.
#include "cards.h"
#include "icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdio>

namespace
{

bool save(const QImage& image, const QDir& dir, const QString& name)
{
    if (image.save(dir.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "gen_cards: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

// The pixels exactly as the game would get them by reading the PNG just
// written and converting it to format: a header of four 32-bit words (width,
// height, bytes per line, QImage format) and the rows.
bool savePixels(const QDir& dir, const QString& name, QImage::Format format)
{
    const QImage image = QImage(dir.filePath(name)).convertToFormat(format);
    QFile file(dir.filePath(name + QStringLiteral(".pixels")));
    const std::array<std::uint32_t, 4> header{
        static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
        static_cast<std::uint32_t>(image.bytesPerLine()), static_cast<std::uint32_t>(format)};
    if (!image.isNull() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(reinterpret_cast<const char*>(header.data()), sizeof header) ==
            qint64(sizeof header) &&
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
            image.sizeInBytes())
        return true;
    std::fprintf(stderr, "gen_cards: cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_cards <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "gen_cards: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = save(art::DrawSheet(1), dir, QStringLiteral("cards.png"));
    ok = save(art::DrawSheet(2), dir, QStringLiteral("cards@2x.png")) && ok;
    for (int size : art::BuiltInIconSizes)
        ok = save(art::DrawIcon(size), dir, art::IconName(size)) && ok;

    // The card sheets as the strip takes them, the icons as the window system
    // is handed them: straight alpha, so that nothing converts them back.
    ok = savePixels(dir, QStringLiteral("cards.png"), QImage::Format_RGB32) && ok;
    ok = savePixels(dir, QStringLiteral("cards@2x.png"), QImage::Format_RGB32) && ok;
    for (int size : art::BuiltInIconSizes)
        ok = savePixels(dir, art::IconName(size), QImage::Format_ARGB32) && ok;

    QFile svg(dir.filePath(QStringLiteral("mainicon.svg")));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(art::IconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "gen_cards: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
