// SPDX-License-Identifier: MIT
// Runs the game as its entry does, with a card strip that cannot be read,
// answers every message box it shows, and reports what it saw.
#include "MessageBoxes.h"
#include "QuietOffscreen.h"
#include "app/Unit1.h"
#include "platform/Application.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QuietOffscreenPlatform();
    TApplication application(argc, argv);
    MessageBoxAccepter boxes(1);
    application.SetTitle(MainCaption);
    {
        auto form = std::make_unique<TForm1>(&application, QStringLiteral(":/no/such/strip.png"));
        application.Run();
    }
    const QString text = boxes.Texts.value(boxes.Texts.size() - 1);
    const QString caption = boxes.Captions.value(boxes.Captions.size() - 1);
    std::printf("messages: %d \"%s\" %s; loop ended; exit 0\n", int(boxes.Texts.size()),
                qPrintable(text),
                caption == MainCaption ? "captioned with the title" : qPrintable(caption));
    return 0;
}
