// SPDX-License-Identifier: MIT
#include "app/ProgramIcon.h"

#include "core/Layout.h"
#include "resources/Pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

QIcon ProgramIcon()
{
    // Views bigger than that (docks, launchers) take the icon the program
    // installs in the icon theme. Each size offered is handed to the window
    // system pixel by pixel as the window is created, so none is offered that
    // no desktop shows. The drawings are built in as straight-alpha pixels,
    // the form the window system takes icons in, and are kept in it: nothing
    // is decoded or converted.
    // The highest ratio of any screen; the application's own is never below 1.
    qreal screenRatio = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        screenRatio = std::max(screenRatio, screen->devicePixelRatio());
    if (!(screenRatio > 0))
        screenRatio = 1;
    const qreal largest =
        std::min<qreal>(layout::LargestWindowIcon * screenRatio, layout::LargestWindowIconPixels);
    QIcon icon;
    for (const QImage& size : art::IconPictures(screenRatio, int(largest)))
        icon.addPixmap(QPixmap::fromImage(size, Qt::NoFormatConversion));
    return icon;
}
