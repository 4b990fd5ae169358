// SPDX-License-Identifier: MIT
// The game window opened straight into its celebration: the banner runs as
// after a win and hands over to the fireworks, which go on until the window
// is closed. For measuring what the celebration costs; the game itself can
// only get there by being won.
#include "app/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TForm1 form;
    // What a clean full grid does.
    form.findChild<QTimer*>(QStringLiteral("Timer1"))->start();
    form.findChild<QAction*>(QStringLiteral("Cancel_Move"))->setEnabled(false);
    form.show();
    return QApplication::exec();
}
