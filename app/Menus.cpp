// SPDX-License-Identifier: MIT
#include "app/Menus.h"

#include "app/AccessibleMenu.h"
#include "platform/Accessibility.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace
{

// The menu bar would take Escape for itself. Outside its menus, the keys are
// the board's, as they are with the focus anywhere else.
class MenuBarKeys : public QObject
{
    Q_OBJECT

public:
    MenuBarKeys(QMenuBar* bar, QWidget* target) : QObject(bar), m_bar(bar), m_target(target)
    {
        bar->installEventFilter(this);
    }

protected:
    // Returning false lets the bar handle the event as usual; true keeps it from the bar. An
    // active action means the player is moving through the menus, so those keys stay with the bar.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_bar || event->type() != QEvent::KeyPress || m_bar->activeAction())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // A modifier pressed alone moves no focus; with Ctrl+N, only the N goes on to the target.
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
        case Qt::Key_Control:
            return false;
        default: {
            // Back to the cell that had the keyboard, or the target itself.
            QWidget* to = m_target->focusWidget() ? m_target->focusWidget() : m_target;
            // The focus moves first, so the receiver already has it while handling the key, and
            // later presses reach it directly.
            to->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(to, key);
        }
            return true;
        }
    }

private:
    QMenuBar* m_bar;
    QWidget* m_target;
};

} // namespace

// A default shortcut has Key_unknown as its key and leaves the command with neither shortcut nor
// special accessibility interface. The menu becomes the action's parent, which Usable relies on.
QAction* AddCommand(QMenu* menu, const char* caption, QKeyCombination shortcut)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (shortcut.key() != Qt::Key_unknown) {
        action->setShortcut(shortcut);
        ExposeMenuShortcut(action);
    }
    return action;
}

void PassKeysOn(QMenuBar* bar, QWidget* target)
{
    new MenuBarKeys(bar, target);
}

bool Usable(const QAction* command)
{
    // Holds for actions created by their menu, as AddCommand does; an action with another kind of
    // parent must not be passed here.
    const auto* menu = static_cast<const QMenu*>(command->parent());
    return command->isEnabled() && menu->menuAction()->isEnabled() && ReachableByClick(menu);
}

QAction* MenuShortcut(std::initializer_list<const QMenu*> menus, QKeyCombination press)
{
    // Other modifier bits are dropped before comparing, so Delete from the keypad, which carries a
    // keypad flag, still matches a plain Delete shortcut.
    const QKeySequence pressed(QKeyCombination(
        press.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
        press.key()));
    // The first match wins, in the order the menus are given and then the order of their entries.
    for (const QMenu* menu : menus)
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
                return action;
    return nullptr;
}

#include "Menus.moc"
