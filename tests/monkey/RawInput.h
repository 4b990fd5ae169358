// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <initializer_list>

// XTest input without the settle pauses of XDisplay.h, for sending many events
// quickly. Nothing is handled until Sync() or the next event loop pass.
namespace rawinput
{

void Move(QPoint global);
void Button(int button, bool down);
void Key(unsigned long keysym, bool down);
// Presses the modifiers, taps the key, releases the modifiers in reverse.
// The X name of a key symbol ("F2", "Shift_L").
QString KeyName(unsigned long keysym);
void Tap(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});

// Waits until the X server has turned everything sent so far into events and
// this program has read them, then handles them. A handler that opens a modal
// loop holds this call until the loop ends.
void Sync();
// The same wait without handling anything: the events are then sure to be
// there for the next pass of whatever loop is running.
void Flush();

} // namespace rawinput
