// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// One item of a window's menu tree: a menu on the bar, a command in a menu, or
// a separator ("-"). An item is usable only while it and the menu holding it
// are both available.
class TMenuItem
{
public:
    TMenuItem(QString caption, QKeyCombination shortcut = {});

    const QString& Caption() const { return m_caption; }
    QKeyCombination ShortCut() const { return m_shortcut; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsSeparator() const { return m_caption == QStringLiteral("-"); }
    TMenuItem* Parent() const { return m_parent; }
    // Usable: this item and every menu above it available.
    bool Usable() const;

    TMenuItem* Add(std::unique_ptr<TMenuItem> item);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return m_items; }

    // Runs the command if the item is usable.
    void Click();
    std::function<void()> OnClick;

    // The toolkit's own object for this item, once the menu bar is built.
    QAction* Action() const { return m_action; }

private:
    friend class TMainMenu;
    QString m_caption;
    QKeyCombination m_shortcut;
    bool m_enabled = true;
    TMenuItem* m_parent = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> m_items;
    QAction* m_action = nullptr;
};

// A window's menu bar. Shortcuts are shown in the menus but matched by the
// window itself (FindShortCut), so that a press equal to a shortcut always
// belongs to the menu, whether or not its item can run.
class TMainMenu
{
public:
    TMenuItem* Add(std::unique_ptr<TMenuItem> menu);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return m_items; }
    // Builds the toolkit's menus into bar; called once by the window.
    void BuildInto(QMenuBar* bar);
    // The item whose shortcut equals the press exactly, or nullptr.
    TMenuItem* FindShortCut(QKeyCombination press) const;

private:
    std::vector<std::unique_ptr<TMenuItem>> m_items;
    void buildMenu(QMenu* menu, TMenuItem* item);
};
