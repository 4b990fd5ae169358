// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>

class QAction;
class TForm1;

// Builds the window's menu bar, its Game and Help menus and their
// shortcuts, and has each command run its handler.
void BuildMenus(TForm1& form);

// A command can run: it and its menu are both available, and no modal
// dialog holds the window.
bool Usable(const QAction* command);

// The menu command whose shortcut is exactly this press, usable or not;
// nullptr if none.
QAction* MenuShortcut(const TForm1& form, QKeyCombination press);

// A press equal to a menu shortcut is the menu's, usable or not: the command
// runs if it can. False if the press is no menu's.
bool TakeMenuShortcut(const TForm1& form, QKeyCombination press);
