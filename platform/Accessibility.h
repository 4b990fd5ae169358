// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

class QAction;
class QWidget;

// What assistive technologies (a screen reader, through AT-SPI) are told
// about the game's own controls: their role, states and click action; menu
// commands named by their captions with their shortcuts as key bindings; and
// notifications of what is drawn rather than shown by a control.

// A control that tells more than a plain widget would. Its description is
// the widget's own.
class TAccessibleControl
{
public:
    virtual QAccessible::Role AccessibleRole() const = 0;
    // The name, worked out when it is asked for.
    virtual QString AccessibleName() const = 0;
    // Adds the control's own states to those of a plain widget.
    virtual void AddAccessibleStates(QAccessible::State& state) const = 0;
    // Whether the control has a click action, and the click itself.
    virtual bool Clickable() const = 0;
    virtual void ClickLater() = 0;

protected:
    ~TAccessibleControl() = default;
};

// Puts the game's accessible interfaces in place once the application
// object exists; safe to call again. An interface, once made for an object,
// stays: the game's controls call it before anything can ask for theirs.
void InstallAccessibility();

// A menu command with a shortcut: it is named by its caption alone and the
// shortcut becomes its key binding.
void ExposeMenuShortcut(QAction* action);

// Makes widget a notification of what it shows: it appears, with this name
// and description, when the name stops being empty, and goes away when it
// is empty again. Called first before the widget is shown, so that no
// assistive technology takes it for anything else.
void SetNotification(QWidget* widget, const QString& name, const QString& description);
