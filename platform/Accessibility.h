// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <QString>

class QAction;
class TForm;

// What assistive technologies (a screen reader, through AT-SPI) are told
// about the game's own controls: picture controls with their role, states
// and a click action; menu commands named by their captions with their
// shortcuts as key bindings; and what the window's drawing layer shows.

// Puts the game's accessible interfaces in place once the application
// object exists; safe to call again. An interface, once made for an object,
// stays: the picture controls call it before anything can ask for theirs.
void InstallAccessibility();

// A menu command whose shortcut the menu shows after its caption: it is
// named by the caption alone and the shortcut becomes its key binding.
void ExposeMenuShortcut(QAction* action, const QString& caption, QKeyCombination shortcut);

// What the window's drawing layer shows, for those who cannot see it: a
// notification with this name and description that appears when the name
// stops being empty and goes away when it is empty again.
void DescribeDrawing(TForm& form, const QString& name, const QString& description);
