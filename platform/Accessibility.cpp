// SPDX-License-Identifier: MIT
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace
{

const char* const ShortcutProperty = "pasyansAccessibleShortcut";
const char* const NotificationProperty = "pasyansNotification";

// Every widget without a meta-object of its own: a game control, a
// notification, or else a plain widget as the toolkit would have it. Asked
// anew each time, since an interface may be made while its widget is still
// being built.
class AccessibleWidget : public QAccessibleWidget
{
public:
    explicit AccessibleWidget(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        if (const TAccessibleControl* c = control())
            return c->AccessibleRole();
        if (notification())
            return QAccessible::Notification;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        if (const TAccessibleControl* c = control(); c && t == QAccessible::Name)
            return c->AccessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const TAccessibleControl* c = control())
            c->AddAccessibleStates(s);
        if (notification() && widget()->accessibleName().isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        if (const TAccessibleControl* c = control())
            return c->Clickable() ? QStringList{pressAction()} : QStringList{};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (TAccessibleControl* c = control()) {
            if (name == pressAction() && c->Clickable())
                c->ClickLater();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (control())
            return {};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    TAccessibleControl* control() const { return dynamic_cast<TAccessibleControl*>(widget()); }
    bool notification() const { return widget()->property(NotificationProperty).toBool(); }
};

// A menu command with a shortcut, named by its caption, with the shortcut as
// its key binding.
class AccessibleMenuCommand : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleMenuCommand(QAction* action) : m_action(action) {}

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
        return owner->actionGeometry(m_action).translated(owner->mapToGlobal(QPoint(0, 0)));
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // As the toolkit's own menu items do: the command runs at once.
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {shortcut()}; }

private:
    QPointer<QAction> m_action;

    QMenu* menu() const
    {
        if (!m_action)
            return nullptr;
        for (QObject* holder : m_action->associatedObjects())
            if (auto* owner = qobject_cast<QMenu*>(holder))
                return owner;
        return nullptr;
    }
    QString shortcut() const { return m_action->shortcut().toString(QKeySequence::NativeText); }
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
    // The game's controls have no meta-object of their own; they are asked
    // for under their toolkit class.
    if (className == QLatin1String("QWidget") && object->isWidgetType())
        return new AccessibleWidget(static_cast<QWidget*>(object));
    if (className == QLatin1String("QAction") && object->property(ShortcutProperty).isValid())
        return new AccessibleMenuCommand(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The latest factory is asked first, and the application installs one
    // for every widget when it starts: ours goes after it, once for each
    // application object, which takes the factories away when it ends.
    static QPointer<QCoreApplication> installedFor;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installedFor == application)
        return;
    QAccessible::installFactory(&makeInterface);
    installedFor = application;
}

void ExposeMenuShortcut(QAction* action)
{
    InstallAccessibility();
    action->setProperty(ShortcutProperty, true);
}

void SetNotification(QWidget* widget, const QString& name, const QString& description)
{
    InstallAccessibility();
    widget->setProperty(NotificationProperty, true);
    const bool wasShown = !widget->accessibleName().isEmpty();
    widget->setAccessibleDescription(description);
    widget->setAccessibleName(name);
    const bool shown = !name.isEmpty();
    if (shown != wasShown) {
        QAccessibleEvent event(widget, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}
