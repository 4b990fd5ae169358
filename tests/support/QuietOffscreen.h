// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform warns that it cannot pass a fixed window size on to
// a window system it does not have; that says nothing about the game. Call
// it from initTestCase, after the test library has put its own handler in.
inline void QuietOffscreenPlatform()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints")))
                return;
            if (previous)
                previous(type, context, message);
        });
}
