// SPDX-License-Identifier: MIT
#include "platform/Pictures.h"

#include "core/Layout.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{

bool wantsDoubleSize()
{
    return qApp && qApp->devicePixelRatio() > 1.0;
}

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
        if (size < sizeof header + std::size_t(bytesPerLine) * height)
            return {};
        return QImage(picture.Begin + sizeof header, int(width), int(height),
                      qsizetype(bytesPerLine), static_cast<QImage::Format>(format));
    }
    return {};
}

} // namespace

bool IsBuiltIn(const QImage& image)
{
    const uchar* bits = image.constBits();
    for (const EmbeddedPicture& picture : EmbeddedPictures())
        if (bits >= picture.Begin && bits < picture.End)
            return true;
    return false;
}

QImage LoadPicture(const QString& path)
{
    if (wantsDoubleSize()) {
        QImage picture(doubleSizePath(path));
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QImage(path);
}

QImage LoadPicturePixels(const QString& path, qreal& ratio)
{
    if (wantsDoubleSize()) {
        const QImage picture = builtIn(doubleSizePath(path));
        if (!picture.isNull()) {
            ratio = 2.0;
            return picture;
        }
    }
    QImage picture = builtIn(path);
    if (picture.isNull())
        picture = LoadPicture(path);
    ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    return picture;
}

QIcon ProgramIcon()
{
    // Views bigger than that (docks, launchers) take the icon the
    // program installs in the icon theme. Each size offered is handed to the
    // window system pixel by pixel as the window is created, so none is
    // offered that no desktop shows. The drawings are built in as
    // straight-alpha pixels, the form the window system takes icons in, and
    // are kept in it: nothing is decoded or converted.
    const qreal largest = layout::LargestWindowIcon * qApp->devicePixelRatio();
    QIcon icon;
    for (const auto& [suffix, size] :
         {std::pair{"-16", 16}, {"", 32}, {"-48", 48}, {"-64", 64}, {"-128", 128}, {"-256", 256}}) {
        if (size > largest)
            break;
        qreal ratio = 1.0;
        icon.addPixmap(QPixmap::fromImage(
            LoadPicturePixels(QStringLiteral(":/art/mainicon%1.png").arg(QLatin1String(suffix)),
                              ratio),
            Qt::NoFormatConversion));
    }
    return icon;
}
