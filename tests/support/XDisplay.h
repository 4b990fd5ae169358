// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <optional>

// Real input and real pixels on the X server the test runs on: events go
// through XTest into the server, pixels come back from the server's screen.
namespace xdisplay
{

enum Button { Left = 1, Middle = 2, Right = 3 };

// Input sent without waiting, for many events in a row: nothing is handled
// until Handled() or the next pass of whatever event loop runs. Each waits
// first until the server has taken what this program asked of its windows,
// so that a point worked out from a window lands on it.
namespace raw
{
void Move(QPoint global);
void Button(int button, bool down);
void Key(unsigned long keysym, bool down);
// Presses the modifiers, taps the key, releases the modifiers in reverse.
void Tap(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});
// Sends what was queued to the server, without waiting for the program to
// handle it.
void Send();
// Lets go of every button this program holds down: while one is down the
// server sends the pointer to the window it went down on, not to a box that
// opened since.
void ReleaseButtons();
// The X name of a key symbol ("F2", "Shift_L").
QString KeyName(unsigned long keysym);
} // namespace raw

// Waits until this program has handled everything sent so far, and has drawn
// what that changed. A marker sent after the input comes back through the
// server on the program's own connection behind it; the wait runs the event
// loop until the marker is seen. A handler that opens a modal loop holds the
// wait until that loop ends. Only a hang fails it. A window manager that
// takes clicks on the windows it frames first (a synchronous grab) may let a
// press through only after the marker: under one, wait on what the click
// does.
void Handled();
// Brings the screen up to date: the paints this program owes are made and
// the server has put them on the screen.
void Drawn();
// The window the server sends keys to.
unsigned long FocusWindow();

// Each of these waits until the program has handled it.
void MoveTo(QPoint global);
void Press(Button button);
void Release(Button button);
// Moves there, presses and releases.
void Click(QPoint global, Button button = Left);
void DoubleClick(QPoint global);
// A key by its X key symbol (XK_F2 ...), with modifier key symbols held.
void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});

// Runs the event loop for ms, as a player who waits; for time that is part
// of what is tested (an animation running on), never for input to arrive.
void Settle(int ms);
// How long a test waits, with QTest::qWaitFor, for what the program must do:
// a busy machine can take a while.
inline constexpr int WaitTime = 20000;

// The screen's pixels in global coordinates, with every drawing request this
// program has made so far carried out.
QImage Grab(const QRect& global);

// Top-level windows whose title is exactly title (any process).
QList<unsigned long> FindWindows(const QString& title);
// A window's rectangle in global coordinates (inner, without frame).
QRect WindowRect(unsigned long window);
// The frame a window manager says it put around a window
// (_NET_FRAME_EXTENTS); none while none has said.
std::optional<QMargins> FrameExtents(unsigned long window);
// The icons a window offers the desktop, as the server holds them.
QList<QImage> OfferedIcons(unsigned long window);
// Asks a window to close, as its close box does.
void CloseWindow(unsigned long window);
// Moves a top-level window from outside the program, as the player dragging
// it does: the window manager, if one runs, places it and its frame.
void MoveWindow(unsigned long window, QPoint global);

} // namespace xdisplay
