// SPDX-License-Identifier: MIT
// Draws the card sheet and the application icon and writes them into the
// folder named on the command line.
#include "cards.h"
#include "icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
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

    bool ok = save(art::drawSheet(1), dir, QStringLiteral("cards.png"));
    ok = save(art::drawSheet(2), dir, QStringLiteral("cards@2x.png")) && ok;
    ok = save(art::drawIcon(32), dir, QStringLiteral("mainicon.png")) && ok;
    for (int size : {16, 48, 64, 128, 256})
        ok = save(art::drawIcon(size), dir, QStringLiteral("mainicon-%1.png").arg(size)) && ok;

    QFile svg(dir.filePath(QStringLiteral("mainicon.svg")));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(art::iconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "gen_cards: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
