// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <initializer_list>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// A menu command with its caption and shortcut, told to assistive
// technologies as well.
QAction* AddCommand(QMenu* menu, const char* caption, QKeyCombination shortcut = {});

// A command can run: it and its menu are both available, and no modal
// dialog holds the window.
bool Usable(const QAction* command);

// The command of these menus whose shortcut is exactly this press, usable or
// not; nullptr if none.
QAction* MenuShortcut(std::initializer_list<const QMenu*> menus, QKeyCombination press);

// The menu bar keeps the keyboard once its menus close if nothing had it
// before; outside its menus, the keys go back to target.
void PassKeysOn(QMenuBar* bar, QWidget* target);
