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
    // Every cell tried its picture and said so, in a box captioned with the
    // program's title; and the loop ended by itself to get here.
    const QString expected = QStringLiteral("CAN`T OPEN! BIG TROUBLE :0");
    const bool asExpected = boxes.Texts == QStringList(CellCount, expected) &&
                            boxes.Captions == QStringList(CellCount, MainCaption);
    std::printf("messages: %d, last \"%s\" captioned \"%s\"; loop ended\n", int(boxes.Texts.size()),
                qPrintable(boxes.Texts.value(boxes.Texts.size() - 1)),
                qPrintable(boxes.Captions.value(boxes.Captions.size() - 1)));
    return asExpected ? 0 : 1;
}
