// SPDX-License-Identifier: MIT
#include "platform/Pictures.h"

#include "core/Layout.h"
#include "resources/cards/cards.h"
#include "resources/cards/icon.h"
#include "resources/rules/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace
{

qreal applicationRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

bool wantsDoubleSize(qreal screenRatio)
{
    return screenRatio > 1.0;
}

// A picture of the game's own drawn at ratio; null for one it does not draw.
QImage drawn(const QString& path, qreal ratio)
{
    if (path == QLatin1String(":/art/cards.png"))
        return art::drawSheet(ratio);
    if (path == QLatin1String(":/art/rules.png"))
        return ensureFonts() ? paintRules(ratio) : QImage();
    if (path == QLatin1String(":/art/emblem.png"))
        return paintEmblem(ratio);
    return {};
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

bool HasBuiltInPictures(qreal screenRatio)
{
    return screenRatio == 1.0 || screenRatio == 2.0;
}

QImage LoadPicture(const QString& path)
{
    return LoadPicture(path, applicationRatio());
}

QImage LoadPicture(const QString& path, qreal screenRatio)
{
    if (!HasBuiltInPictures(screenRatio)) {
        if (QImage picture = drawn(path, screenRatio); !picture.isNull())
            return picture;
    }
    if (wantsDoubleSize(screenRatio)) {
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
    return LoadPicturePixels(path, applicationRatio(), ratio);
}

QImage LoadPicturePixels(const QString& path, qreal screenRatio, qreal& ratio)
{
    if (!HasBuiltInPictures(screenRatio)) {
        if (const QImage picture = drawn(path, screenRatio); !picture.isNull()) {
            ratio = screenRatio;
            return picture;
        }
    }
    if (wantsDoubleSize(screenRatio)) {
        const QImage picture = builtIn(doubleSizePath(path));
        if (!picture.isNull()) {
            ratio = 2.0;
            return picture;
        }
    }
    QImage picture = builtIn(path);
    if (picture.isNull())
        picture = LoadPicture(path, screenRatio);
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
    for (const QImage& drawn : DrawnIconSizes(qApp->devicePixelRatio(), int(largest)))
        icon.addPixmap(QPixmap::fromImage(drawn, Qt::NoFormatConversion));
    return icon;
}

QList<QImage> DrawnIconSizes(qreal screenRatio, int largest)
{
    QList<QImage> icons;
    if (HasBuiltInPictures(screenRatio))
        return icons;
    // The sizes desktops ask for, in logical pixels, at the screen's density;
    // those built in already are left out.
    for (int logical : {16, 22, 24, 32, 48, 64, 128}) {
        const int size = qRound(logical * screenRatio);
        if (size > largest)
            break;
        if (size != 16 && size != 32 && size != 48 && size != 64 && size != 128 && size != 256)
            icons << art::drawIcon(size);
    }
    return icons;
}

void DrawPicture(QPainter& painter, const QImage& picture)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxTranslate && picture.devicePixelRatio() == 1.0 &&
        device.dx() == std::round(device.dx()) && device.dy() == std::round(device.dy())) {
        painter.drawImage(QPoint(0, 0), picture);
        return;
    }
    const QPointF origin = device.map(QPointF(0, 0));
    const QPoint pixel(qRound(origin.x()), qRound(origin.y()));
    painter.save();
    // The world transform that makes the whole one a move to that pixel.
    painter.setWorldTransform(QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() *
                              painter.worldTransform());
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture, picture.rect());
    painter.restore();
}
