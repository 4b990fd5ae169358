// SPDX-License-Identifier: MIT
#include "platform/Menu.h"

#include "platform/Accessibility.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

// Keeps a tree of menu items and mirrors it in Qt's menus. BuildInto makes a QMenu for each top
// item and an action for each item directly in it, storing them in m_action so that later
// SetEnabled calls reach them; items added afterwards get none. A triggered action calls Click,
// which checks the chain of parents before running OnClick. FindShortCut searches the items
// themselves and needs no built menus.
TMenuItem::TMenuItem(QString caption, QKeyCombination shortcut)
    : m_caption(std::move(caption)), m_shortcut(shortcut)
{
}

void TMenuItem::SetEnabled(bool enabled)
{
    // Until the action exists only the flag is kept; it is copied to the action when that is made.
    m_enabled = enabled;
    if (m_action)
        m_action->setEnabled(enabled);
}

bool TMenuItem::Usable() const
{
    // The walk ends at a top-level menu, whose m_parent stays null because TMainMenu::Add does not
    // set it.
    for (const TMenuItem* item = this; item; item = item->m_parent)
        if (!item->m_enabled)
            return false;
    return true;
}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item)
{
    item->m_parent = this;
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

void TMenuItem::Click()
{
    if (Usable() && OnClick)
        OnClick();
}

TMenuItem* TMainMenu::Add(std::unique_ptr<TMenuItem> menu)
{
    m_items.push_back(std::move(menu));
    return m_items.back().get();
}

void TMainMenu::BuildInto(QMenuBar* bar)
{
    for (auto& top : m_items) {
        QMenu* menu = bar->addMenu(top->Caption());
        top->m_action = menu->menuAction();
        top->m_action->setEnabled(top->m_enabled);
        buildMenu(menu, top.get());
    }
}

void TMainMenu::buildMenu(QMenu* menu, TMenuItem* parent)
{
    for (auto& item : parent->m_items) {
        if (item->IsSeparator()) {
            item->m_action = menu->addSeparator();
            continue;
        }
        QString text = item->Caption();
        // Shown after a tab the way menus show shortcuts, but not registered
        // with the toolkit: the window matches presses itself. Assistive
        // technologies get the shortcut as a key binding instead of a part
        // of the name.
        const bool shortcut =
            item->m_shortcut.key() != Qt::Key_unknown && item->m_shortcut.toCombined() != 0;
        if (shortcut)
            text += QLatin1Char('\t') +
                    QKeySequence(item->m_shortcut).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        if (shortcut)
            ExposeMenuShortcut(action, item->Caption(), item->m_shortcut);
        action->setEnabled(item->m_enabled);
        // The lambda holds the item's address, which stays put when the vector grows because
        // unique_ptr owns the item; the item must outlive the action.
        TMenuItem* raw = item.get();
        QObject::connect(action, &QAction::triggered, action, [raw] { raw->Click(); });
        item->m_action = action;
    }
}

static TMenuItem* findIn(const std::vector<std::unique_ptr<TMenuItem>>& items,
                         QKeyCombination press)
{
    // Depth first, an item before its children, so the first of two equal shortcuts wins.
    for (const auto& item : items) {
        // Without the zero test, an empty press would match the first item that has no shortcut.
        if (item->ShortCut().toCombined() != 0 && item->ShortCut() == press)
            return item.get();
        if (TMenuItem* found = findIn(item->Items(), press))
            return found;
    }
    return nullptr;
}

TMenuItem* TMainMenu::FindShortCut(QKeyCombination press) const
{
    return findIn(m_items, press);
}
