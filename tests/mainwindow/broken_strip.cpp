// SPDX-License-Identifier: MIT
// Builds the game's window as its entry does, with cards whose pictures
// cannot be had, answers every message box it shows, and reports what it saw.
#include "MessageBoxes.h"
#include "QuietOffscreen.h"
#include "app/Unit1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QuietOffscreenPlatform();
    QApplication application(argc, argv);
    MessageBoxAccepter boxes(1);
    bool shown = false;
    {
        // The entry shows a window that is not broken, and runs the loop.
        TForm1 form([](qreal) { return art::Drawing(); });
        shown = !form.Broken();
    }
    // Every cell tried its picture and said so, in a box captioned with the
    // program's title; and the window never showed.
    const QString expected = QStringLiteral("CAN`T OPEN! BIG TROUBLE :0");
    const bool asExpected = boxes.Texts == QStringList(CellCount, expected) &&
                            boxes.Captions == QStringList(CellCount, MainCaption) && !shown;
    std::printf("messages: %d, last \"%s\" captioned \"%s\"; window shown: %d\n",
                int(boxes.Texts.size()), qPrintable(boxes.Texts.value(boxes.Texts.size() - 1)),
                qPrintable(boxes.Captions.value(boxes.Captions.size() - 1)), int(shown));
    return asExpected ? 0 : 1;
}
