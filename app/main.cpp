// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "platform/Application.h"

#include <QGuiApplication>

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
    return 0;
}
