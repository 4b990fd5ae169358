// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pasyans"));
    try {
        TForm1 form;
        // A board without its pictures has been said so; nothing is shown.
        if (!form.Broken()) {
            form.show();
            QApplication::exec();
        }
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, MainCaption, QString::fromUtf8(error.what()),
                        QMessageBox::Ok);
        box.exec();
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
