// SPDX-License-Identifier: MIT
#pragma once

#include "Parts.h"
#include "QuietOffscreen.h"
#include "XDisplay.h"
#include "app/Unit1.h"
#include "board/Announcer.h"
#include "board/Card.h"
#include "board/FlashSequence.h"
#include "board/RulesPicture.h"
#include "celebration/Banner.h"
#include "celebration/Fireworks.h"
#include "resources/cards/cards.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <memory>

// A fresh main window for one test, shown on the screen the test runs on.
class GameFixture
{
public:
    GameFixture()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY2(QTest::qWaitForWindowExposed(form.get()), "main window not exposed");
    }

    // A point inside a cell that no other cell covers, in the client area.
    static QPoint CellInClient(CellIndex cell)
    {
        const CellPosition home = HomePositions[cell];
        // The visible strip of a covered hand card is its left 35 pixels.
        return QPoint(home.Left + 10, home.Top + 40);
    }
    // A point of the client area on the X server's screen: the device pixel
    // it falls on at the window's ratio, which Qt's global coordinates are
    // not at any ratio but 1.
    QPoint ClientToGlobal(QPoint p) const
    {
        return xdisplay::WindowRect(form->winId()).topLeft() +
               art::DevicePixel(form->Client()->mapTo(form.get(), p), form->devicePixelRatio());
    }
    QPoint CellPoint(CellIndex cell) const { return ClientToGlobal(CellInClient(cell)); }
    // The device pixels the client area covers on the screen.
    QRect ClientRect() const
    {
        const QSize size = form->Client()->size();
        return QRect(ClientToGlobal({0, 0}),
                     ClientToGlobal({size.width(), size.height()}) - QPoint(1, 1));
    }
    // Puts the pointer on the board's green, clear of every cell and menu.
    void RestPointer() const { xdisplay::MoveTo(ClientToGlobal(QPoint(220, 450))); }
    // Takes the card of a hand cell and puts it on a grid cell, with real
    // clicks on the X server the test runs on, and waits until the
    // placement's check is over.
    void Place(CellIndex hand, CellIndex grid) const
    {
        xdisplay::Click(CellPoint(hand));
        xdisplay::Click(CellPoint(grid));
        QVERIFY2(QTest::qWaitFor([this] { return GameBoard()->Accepting(); }, xdisplay::WaitTime),
                 "the placement check did not end");
    }
    // Shows the fireworks and draws them: three launches of fifteen frames
    // each, then on until sparks fly, with the timers stopped after, so that
    // the last frame drawn is the one the screen keeps. A shell's random
    // life may put every burst of those frames out before the last one.
    void DrawFireworks() const
    {
        Part<TFireworks>("PaintBox1")->show();
        for (int launch = 0; launch < 3; ++launch) {
            Celebrations()->ShellTimerTimer();
            for (int frame = 0; frame < 15; ++frame)
                Celebrations()->SalutTimerTimer();
        }
        // Every shell has burst well within this many frames.
        for (int frame = 0; frame < 200 && Celebrations()->Victory().Particles().Sparks.empty();
             ++frame)
            Celebrations()->SalutTimerTimer();
        Part<QTimer>("ShellTimer")->stop();
        Part<QTimer>("SalutTimer")->stop();
        QVERIFY(!Celebrations()->Victory().Particles().Sparks.empty());
    }
    std::unique_ptr<TForm1> form;
};

// The card strip's picture of a code, as the cells show it.
inline QImage StripPicture(int index)
{
    return GameBoard()->ImageList1().Picture(index).convertToFormat(QImage::Format_RGB32);
}
