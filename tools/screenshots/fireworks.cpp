// SPDX-License-Identifier: MIT
// The game window opened straight into its celebration: the banner runs as
// after a win and hands over to the fireworks, which go on until the window
// is closed. For measuring what the celebration costs; the game itself can
// only get there by being won.
#include "app/Unit1.h"
#include "platform/Application.h"

#include <QAction>
#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle(MainCaption);
    auto form = std::make_unique<TForm1>(&application);
    // What a clean full grid does.
    form->Timer1->start();
    form->Cancel_Move->setEnabled(false);
    application.Run();
    return 0;
}
