// SPDX-License-Identifier: MIT
#pragma once

#include "XDisplay.h"
#include "app/Form.h"
#include "app/Unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Opens a menu on the window's bar and chooses one of its items, both with
// real clicks; returns once the menu has closed. The menu is waited for, not
// taken as open once the click is handled: a window manager may hold a click
// on a window it frames until it has looked at it.
inline bool ChooseMenuItem(TForm& form, QMenu* menu, QAction* item)
{
    QMenuBar* bar = form.menuBar();
    xdisplay::Click(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center()));
    QMenu* popup = menu;
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, xdisplay::WaitTime))
        return false;
    xdisplay::Click(popup->mapToGlobal(popup->actionGeometry(item).center()));
    return QTest::qWaitFor([popup] { return !popup->isVisible(); }, xdisplay::WaitTime);
}
