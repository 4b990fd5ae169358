// SPDX-License-Identifier: MIT
// Runs the game as its entry does, with a card strip that cannot be read,
// answers every message box it shows, and reports what it saw.
#include "QuietOffscreen.h"
#include "app/Unit1.h"
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QuietOffscreenPlatform();
    TApplication application(argc, argv);
    TForm1::CardStripPath = QStringLiteral(":/no/such/strip.png");
    int messages = 0;
    QString text, caption;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            text = box->text();
            caption = box->windowTitle();
            box->accept();
        }
    });
    answer.start(1);
    application.SetTitle(MainCaption);
    {
        auto form = std::make_unique<TForm1>(&application);
        application.Run();
    }
    std::printf("messages: %d \"%s\" %s; loop ended; exit 0\n", messages, qPrintable(text),
                caption == MainCaption ? "captioned with the title" : qPrintable(caption));
    return 0;
}
