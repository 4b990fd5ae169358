// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "platform/Application.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace
{

// What Qt says while it opens the display is held back: when no display can
// be opened, Qt ends the program with an abort and advice to reinstall it,
// where the player needs one line that says what is missing.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("pasyans: no display could be opened: DISPLAY (X11) or WAYLAND_DISPLAY "
                   "(Wayland) must name a running one\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Says what was held back, as Qt would have said it.
void release(QtMessageHandler previous)
{
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                          m.text);
    held.clear();
}

} // namespace

int main(int argc, char** argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileOpening);
    TApplication application(argc, argv);
    release(previous);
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
