// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "platform/Application.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pasyans"));
    try {
        application.SetTitle(MainCaption);
        auto form = std::make_unique<TForm1>(&application);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    // The game's windows are gone. Qt 6.4's Wayland client can hang for ever
    // as it disconnects: its reading thread may quit between the main thread
    // preparing a read for it and its polling, and the other reading thread
    // then waits on that read. Nothing is left to save, so the process ends
    // here rather than risk it.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
