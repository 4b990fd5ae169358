// SPDX-License-Identifier: MIT
#include "app/AccessibleMenu.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace
{

// Gives marked menu commands their own accessibility interface, built on Qt's factory mechanism.
// ExposeMenuShortcut installs makeInterface and sets this property on an action; when Qt later
// asks for an interface to a QAction, the factory answers only for actions that carry the
// property. The resulting AccessibleMenuCommand stores nothing but the action: caption, state,
// position and key binding are worked out on each call from the action and the menu that holds it,
// so later changes to either show up without any notice.
const char* const ShortcutProperty = "pasyansAccessibleShortcut";

// A menu command with a shortcut, named by its caption, with the shortcut as
// its key binding.
class AccessibleMenuCommand : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleMenuCommand(QAction* action) : m_action(action) {}

    // The pointer to the action clears itself when the action is deleted, so the interface turns
    // invalid then, and also while no menu holds the action.
    bool isValid() const override { return m_action && menu(); }
    QObject* object() const override { return m_action; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_action->text());
        case QAccessible::Accelerator:
            return shortcut();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    // Focus here means the highlighted entry of the menu, not Qt's keyboard focus, which an action
    // cannot have. An entry of a closed menu counts as invisible.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* owner = menu();
        if (!owner || !owner->isVisible() || !m_action->isVisible())
            s.invisible = true;
        if (owner && owner->activeAction() == m_action)
            s.focused = true;
        if (!m_action->isEnabled())
            s.disabled = true;
        return s;
    }

    QRect rect() const override
    {
        QMenu* owner = menu();
        if (!owner)
            return {};
        // The menu gives the entry's place in its own coordinates, while accessibility rectangles
        // are in screen coordinates, hence the shift by the menu's origin.
        return owner->actionGeometry(m_action).translated(owner->mapToGlobal(QPoint(0, 0)));
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast to the action base matters: with two base classes, a plain this turned into
        // void* would point at the wrong one.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // As Qt's own menu items do: the command runs at once.
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    // The bridge joins these with ';': screen readers read the binding as
    // "mnemonic;full path;accelerator", the accelerator written as GTK's
    // parser reads it ("<Control>n", "Delete"), and announce it with the item.
    QStringList keyBindingsForAction(const QString&) const override
    {
        return {QString(), QString(), accelerator(m_action->shortcut())};
    }

private:
    QPointer<QAction> m_action;

    QMenu* menu() const
    {
        if (!m_action)
            return nullptr;
        // An action may be attached to several objects, such as a menu and a window; the first
        // menu among them is taken as its owner.
        for (QObject* holder : m_action->associatedObjects())
            if (auto* owner = qobject_cast<QMenu*>(holder))
                return owner;
        return nullptr;
    }
    QString shortcut() const { return m_action->shortcut().toString(QKeySequence::NativeText); }
    static QString accelerator(const QKeySequence& keys)
    {
        if (keys.isEmpty())
            return {};
        // Only the first key combination of the sequence is written. Ctrl+Shift+Z gives the
        // Control and Shift names in angle brackets, in that order, then Z.
        const QKeyCombination combination = keys[0];
        QString text;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            text += QLatin1String("<Control>");
        if (modifiers & Qt::ShiftModifier)
            text += QLatin1String("<Shift>");
        if (modifiers & Qt::AltModifier)
            text += QLatin1String("<Alt>");
        // Qt's portable text would shorten these three to Del, Ins and Esc.
        switch (combination.key()) {
        // The keys whose names differ from Qt's short ones.
        case Qt::Key_Delete:
            return text + QLatin1String("Delete");
        case Qt::Key_Insert:
            return text + QLatin1String("Insert");
        case Qt::Key_Escape:
            return text + QLatin1String("Escape");
        default:
            return text + QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        }
    }
    // After a removal the loop steps on past the character that slid into the gap, which is how
    // the second ampersand of a pair survives: "&New" becomes "New", "A&&B" becomes "A&B".
    static QString withoutMnemonic(QString caption)
    {
        // "&&" stands for a literal ampersand.
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption[i] == QLatin1Char('&'))
                caption.remove(i, 1);
        return caption;
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // The cast is sound because the class name has matched. A null result leaves the object to
    // Qt's other factories.
    if (className == QLatin1String("QAction") && object->property(ShortcutProperty).isValid())
        return new AccessibleMenuCommand(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void ExposeMenuShortcut(QAction* action)
{
    // Qt keeps each factory once, for the life of the application object.
    QAccessible::installFactory(&makeInterface);
    action->setProperty(ShortcutProperty, true);
}
