// SPDX-License-Identifier: MIT
#pragma once

#include "XDisplay.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

// Screenshots of a private weston compositor (tests/run-under-weston.sh),
// and finding a picture in them pixel for pixel.

// The compositor's whole output, as weston's screenshooter saves it.
inline QImage Screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.setProcessChannelMode(QProcess::ForwardedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(30000) || shooter.exitCode() != 0)
        return {};
    const QStringList saved = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (saved.size() != 1)
        return {};
    return QImage(dir.filePath(saved.first())).convertToFormat(QImage::Format_RGB32);
}

// Where picture lies in shot pixel for pixel, or nullopt.
inline std::optional<QPoint> FindPicture(const QImage& shot, const QImage& picture)
{
    const QImage want = picture.convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || want.isNull())
        return std::nullopt;
    const int w = want.width(), h = want.height();
    for (int y = 0; y + h <= shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        const auto* first = reinterpret_cast<const QRgb*>(want.constScanLine(0));
        for (int x = 0; x + w <= shot.width(); ++x) {
            if (!std::equal(first, first + w, row + x))
                continue;
            bool all = true;
            for (int j = 1; all && j < h; ++j)
                all = std::equal(reinterpret_cast<const QRgb*>(want.constScanLine(j)),
                                 reinterpret_cast<const QRgb*>(want.constScanLine(j)) + w,
                                 reinterpret_cast<const QRgb*>(shot.constScanLine(y + j)) + x);
            if (all)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Takes screenshots until picture shows; where it shows, or nullopt.
inline std::optional<QPoint> WaitToSee(const QImage& picture, int timeoutMs = xdisplay::WaitTime)
{
    std::optional<QPoint> at;
    if (!QTest::qWaitFor([&] { return (at = FindPicture(Screenshot(), picture)).has_value(); },
                         timeoutMs))
        return std::nullopt;
    return at;
}
