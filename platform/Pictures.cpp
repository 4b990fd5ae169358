// SPDX-License-Identifier: MIT
#include "platform/Pictures.h"

#include "resources/Embedded.h"

#include "resources/Drawn.h"

#include <cstdint>
#include <cstring>

namespace
{

// Finds the drawing of a picture that suits a screen's ratio. Both loaders first try one drawn at
// that exact ratio, unless it is a ratio drawn at build time, then the @2x one above 1, then the
// plain one. LoadPicture reads the last two by path, while LoadPicturePixels looks for them among
// the embedded pixels and falls back on LoadPicture.
QString doubleSizePath(const QString& path)
{
    QString hi = path;
    hi.insert(hi.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return hi;
}

QImage builtIn(const QString& path)
{
    const QLatin1StringView prefix(":/art/");
    if (!path.startsWith(prefix))
        return {};
    const QStringView name = QStringView(path).mid(prefix.size());
    for (const EmbeddedPicture& picture : EmbeddedPictures()) {
        if (name != QLatin1StringView(picture.Name))
            continue;
        std::uint32_t header[4];
        const auto size = static_cast<std::size_t>(picture.End - picture.Begin);
        if (size < sizeof header)
            return {};
        std::memcpy(header, picture.Begin, sizeof header);
        const auto [width, height, bytesPerLine, format] = header;
        // Widened to size_t before multiplying, so that large header values cannot wrap round in
        // 32 bits and pass the check.
        if (size < sizeof header + std::size_t(bytesPerLine) * height)
            return {};
        // This constructor wraps the const bytes without copying them; writing to the image would
        // make it detach into a copy.
        return QImage(picture.Begin + sizeof header, int(width), int(height),
                      qsizetype(bytesPerLine), static_cast<QImage::Format>(format));
    }
    return {};
}

} // namespace

bool IsBuiltIn(const QImage& image)
{
    // constBits() never detaches, whereas bits() could copy the pixels and give an address outside
    // the embedded ones.
    const uchar* bits = image.constBits();
    for (const EmbeddedPicture& picture : EmbeddedPictures())
        if (bits >= picture.Begin && bits < picture.End)
            return true;
    return false;
}

QImage LoadPicture(const QString& path, qreal screenRatio)
{
    if (!art::drawnAtBuildTime(screenRatio)) {
        if (QImage picture = art::drawnAt(path, screenRatio); !picture.isNull())
            return picture;
    }
    if (screenRatio > 1.0) {
        QImage picture(doubleSizePath(path));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QImage(path);
}

QImage LoadPicturePixels(const QString& path, qreal screenRatio, qreal& ratio)
{
    if (!art::drawnAtBuildTime(screenRatio)) {
        if (const QImage picture = art::drawnAt(path, screenRatio); !picture.isNull()) {
            ratio = screenRatio;
            return picture;
        }
    }
    if (screenRatio > 1.0) {
        const QImage picture = builtIn(doubleSizePath(path));
        if (!picture.isNull()) {
            ratio = 2.0;
            return picture;
        }
    }
    QImage picture = builtIn(path);
    if (picture.isNull())
        picture = LoadPicture(path, screenRatio);
    // LoadPicture may have returned an @2x drawing, so the ratio is read from the image itself.
    ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    return picture;
}
