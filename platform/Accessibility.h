// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

class QAction;
class QWidget;

// What assistive technologies (a screen reader, through AT-SPI) are told
// beyond what the toolkit tells: menu commands named by their captions with
// their shortcuts as key bindings, and notifications of what is drawn rather
// than shown by a control.

// Puts the game's accessible interfaces in place once the application
// object exists; safe to call again. An interface, once made for an object,
// stays: call it before anything can ask for an interface of ours.
void InstallAccessibility();

// A menu command with a shortcut: it is named by its caption alone and the
// shortcut becomes its key binding.
void ExposeMenuShortcut(QAction* action);

// Makes widget a notification of what it shows: it appears, with this name
// and description, when the name stops being empty, and goes away when it
// is empty again. Called first before the widget is shown, so that no
// assistive technology takes it for anything else.
void SetNotification(QWidget* widget, const QString& name, const QString& description);

// Whether a click could reach widget now: no modal dialog of another window
// is up. A press made by an assistive technology is held to the same.
bool ReachableByClick(const QWidget* widget);

// Says text once through widget, a notification: told anew even when the
// text is the same as last time. widget shows nothing of it.
void Announce(QWidget* widget, const QString& text);
