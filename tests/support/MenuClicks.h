// SPDX-License-Identifier: MIT
#pragma once

#include "XDisplay.h"
#include "platform/Form.h"
#include "platform/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Opens a menu on the window's bar and chooses one of its items, both with
// real clicks; returns once the choice has been handled.
inline bool ChooseMenuItem(TForm& form, TMenuItem* menu, TMenuItem* item)
{
    QMenuBar* bar = form.menuBar();
    xdisplay::Click(bar->mapToGlobal(bar->actionGeometry(menu->Action()).center()));
    QMenu* popup = menu->Action()->menu();
    if (!popup->isVisible())
        return false;
    xdisplay::Click(popup->mapToGlobal(popup->actionGeometry(item->Action()).center()));
    return !popup->isVisible();
}
