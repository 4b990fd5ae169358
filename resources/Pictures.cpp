// SPDX-License-Identifier: MIT
#include "resources/Pictures.h"

#include "resources/Embedded.h"
#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace art
{
namespace
{

// Whether the pictures for the screen ratio are drawn at build time and
// built into the program. The game draws them itself at any other.
bool drawnAtBuildTime(qreal ratio)
{
    return ratio == 1.0 || ratio == 2.0;
}

// The icon at the sizes a desktop of the ratio shows that none built in has,
// up to largest pixels: none at the ratios drawn at build time.
QList<QImage> drawnIconSizes(qreal ratio, int largest)
{
    QList<QImage> icons;
    if (drawnAtBuildTime(ratio))
        return icons;
    // The sizes desktops ask for, in logical pixels, at the screen's density.
    for (int logical : {16, 22, 24, 32, 48, 64, 128}) {
        const int size = qRound(logical * ratio);
        if (size > largest)
            break;
        if (std::ranges::find(BuiltInIconSizes, size) == std::end(BuiltInIconSizes))
            icons << DrawIcon(size);
    }
    return icons;
}

// The name the build gave the picture drawn at ratio (1 or 2).
QString fileName(Art art, int ratio)
{
    static const char* const names[] = {"cards", "rules", "emblem"};
    const QString name = QLatin1String(names[int(art)]);
    return ratio == 2 ? name + QStringLiteral("@2x.png") : name + QStringLiteral(".png");
}

// A picture built in as pixels, by its PNG's name; null if there is none.
QImage builtIn(const QString& name)
{
    for (const EmbeddedPicture& picture : EmbeddedPictures()) {
        if (name != QLatin1StringView(picture.Name))
            continue;
        std::uint32_t header[4];
        const auto size = static_cast<std::size_t>(picture.End - picture.Begin);
        if (size < sizeof header)
            return {};
        std::memcpy(header, picture.Begin, sizeof header);
        const auto [width, height, bytesPerLine, format] = header;
        if (size < sizeof header + std::size_t(bytesPerLine) * height)
            return {};
        return QImage(picture.Begin + sizeof header, int(width), int(height),
                      qsizetype(bytesPerLine), static_cast<QImage::Format>(format));
    }
    return {};
}

// A picture built in, as pixels where it is, else decoded from its PNG.
QImage builtInOrDecoded(const QString& name)
{
    QImage picture = builtIn(name);
    return picture.isNull() ? QImage(QStringLiteral(":/art/") + name) : picture;
}

QImage drawn(Art art, qreal ratio)
{
    switch (art) {
    case Art::Cards:
        return DrawSheet(ratio);
    case Art::Rules:
        return EnsureFonts() ? PaintRules(ratio) : QImage();
    case Art::Emblem:
        return PaintEmblem(ratio);
    }
    return {};
}

Drawing find(Art art, qreal screenRatio)
{
    if (!drawnAtBuildTime(screenRatio)) {
        if (QImage picture = drawn(art, screenRatio); !picture.isNull())
            return {picture, screenRatio};
    }
    if (screenRatio > 1.0) {
        if (QImage picture = builtInOrDecoded(fileName(art, 2)); !picture.isNull())
            return {picture, 2.0};
    }
    return {builtInOrDecoded(fileName(art, 1)), 1.0};
}

} // namespace

QImage Drawing::Image() const
{
    QImage image = Pixels;
    image.setDevicePixelRatio(Ratio);
    return image;
}

Drawing Picture(Art art, qreal screenRatio)
{
    // Keyed by the exact ratio: a screen of another ratio has its own.
    static QHash<std::pair<int, qreal>, Drawing> kept;
    const std::pair key(int(art), screenRatio);
    if (const auto found = kept.constFind(key); found != kept.cend())
        return *found;
    Drawing drawing = find(art, screenRatio);
    if (art != Art::Cards && !drawing.Pixels.isNull())
        drawing.Pixels.convertTo(QImage::Format_RGB32);
    // Built-in pixels cost nothing to find again; nor does a failure.
    if (!drawing.Pixels.isNull() && !IsBuiltIn(drawing.Pixels))
        kept.insert(key, drawing);
    return drawing;
}

QList<QImage> IconPictures(qreal screenRatio, int largest)
{
    QList<QImage> icons;
    for (int size : BuiltInIconSizes) {
        if (size > largest)
            break;
        icons << builtInOrDecoded(IconName(size));
    }
    return icons << drawnIconSizes(screenRatio, largest);
}

bool IsBuiltIn(const QImage& image)
{
    const uchar* bits = image.constBits();
    for (const EmbeddedPicture& picture : EmbeddedPictures())
        if (bits >= picture.Begin && bits < picture.End)
            return true;
    return false;
}

} // namespace art
