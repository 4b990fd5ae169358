// SPDX-License-Identifier: MIT
// Draws the rules picture and the About emblem, each at 1x and 2x, into the
// directory given on the command line. Run on the offscreen platform.
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_rules <output directory>\n");
        return 2;
    }
    if (!EnsureFonts()) {
        std::fprintf(stderr, "gen_rules: the Liberation Serif font is not installed\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {
        {"rules.png", PaintRules(1)},
        {"rules@2x.png", PaintRules(2)},
        {"emblem.png", PaintEmblem(1)},
        {"emblem@2x.png", PaintEmblem(2)},
    };
    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "gen_rules: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
