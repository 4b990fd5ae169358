// SPDX-License-Identifier: MIT
#include "platform/Pictures.h"

#include <QGuiApplication>

QImage LoadPicture(const QString& path)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QString hi = path;
        hi.insert(hi.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QImage picture(hi);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    return QImage(path);
}
