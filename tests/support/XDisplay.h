// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

// Real input and real pixels on the X server the test runs on: events go
// through XTest into the server, pixels come back from the server's screen.
namespace xdisplay
{

enum Button { Left = 1, Middle = 2, Right = 3 };

void MoveTo(QPoint global);
void Press(Button button);
void Release(Button button);
// Moves there, presses and releases; waits until the program has taken it.
void Click(QPoint global, Button button = Left);
void DoubleClick(QPoint global);
// A key by its X key symbol (XK_F2 ...), with modifier key symbols held.
void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});

// Lets this process handle what the server has sent it, for at least ms.
void Settle(int ms = 50);
// Processes events until pred is true or timeout passes.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 3000);

// The screen's pixels in global coordinates.
QImage Grab(const QRect& global);

// Top-level windows whose title is exactly title (any process).
QList<unsigned long> FindWindows(const QString& title);
// A window's rectangle in global coordinates (inner, without frame).
QRect WindowRect(unsigned long window);
// The icons a window offers the desktop, as the server holds them.
QList<QImage> OfferedIcons(unsigned long window);
// Asks a window to close, as its close box does.
void CloseWindow(unsigned long window);

} // namespace xdisplay
