// SPDX-License-Identifier: MIT
#pragma once

// The parts of the game's main window, found by the names the window gives
// them, as any tool that walks a widget tree would find them.
#include "about/Unit2.h"
#include "app/Unit1.h"
#include "board/Board.h"
#include "board/Card.h"
#include "celebration/CelebrationRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>

// The game's main window among the application's windows.
inline TForm1* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(window))
            return form;
    std::fprintf(stderr, "no main window\n");
    std::abort();
}

// The part of the main window of that name and type.
template <class T> T* Part(const char* name)
{
    T* part = MainWindow()->findChild<T*>(QLatin1String(name));
    if (!part) {
        std::fprintf(stderr, "the main window has no part named %s\n", name);
        std::abort();
    }
    return part;
}

inline TBoard* GameBoard()
{
    return Part<TBoard>("board");
}
// The game the board shows.
inline const GameModel& Model()
{
    return GameBoard()->Model();
}
// A cell of the board, by index.
inline TCard* Cell(CellIndex cell)
{
    return GameBoard()->findChild<TCard*>(QStringLiteral("cell%1").arg(cell));
}
// The 32 cells in index order.
inline std::array<TCard*, CellCount> Cells()
{
    std::array<TCard*, CellCount> cells{};
    for (CellIndex i = 0; i < CellCount; ++i)
        cells[i] = Cell(i);
    return cells;
}
inline TCelebrationRunner* Celebrations()
{
    return Part<TCelebrationRunner>("Celebrate");
}
// The About dialog open over the main window now, or nullptr.
inline TAboutForm* AboutDialog()
{
    return MainWindow()->findChild<TAboutForm*>();
}
// A press on a part as an assistive technology makes it, by the part's one
// action; played once control is back in the event loop.
inline void PressByAccessibility(QWidget* part)
{
    QAccessible::queryAccessibleInterface(part)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}
