// SPDX-License-Identifier: MIT
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <memory>

namespace
{

const char* const ShortcutProperty = "pasyansAccessibleShortcut";
const char* const NotificationProperty = "pasyansNotification";

// A widget that tells what is drawn rather than shown by a control: a
// notification, there only while it has a name.
class AccessibleNotification : public QAccessibleWidget
{
public:
    explicit AccessibleNotification(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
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
        const QKeyCombination combination = keys[0];
        QString text;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            text += QLatin1String("<Control>");
        if (modifiers & Qt::ShiftModifier)
            text += QLatin1String("<Shift>");
        if (modifiers & Qt::AltModifier)
            text += QLatin1String("<Alt>");
        switch (combination.key()) {
        // The keys whose names differ from the toolkit's short ones.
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
    static QString withoutMnemonic(QString caption)
    {
        // "&&" stands for a literal ampersand.
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption[i] == QLatin1Char('&'))
                caption.remove(i, 1);
        return caption;
    }
};

// With a screen reader listening, Qt's accessibility bridge holds each key
// back from the window until the reader has had it, and then posts it again
// to the window it was pressed in. Two kinds of replays would go wrong:
// - Alt: the menu bar has seen it go down and up by then, and would take the
//   replayed pair for a second press, leaving the menus as soon as it entered
//   them (as on the first Alt after start-up). They are dropped.
// - a key pressed in a menu that an earlier key has closed meanwhile, as the
//   second of two quick Escapes: the closed menu would take it and open the
//   menu bar again. It goes where the keyboard is now.
// Only replays come to a window without coming from the window system.
class ReplayedKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            event->spontaneous() || !receiver->isWindowType())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Alt || key == Qt::Key_Meta)
            return true;
        auto* pressedIn = static_cast<QWindow*>(receiver);
        QWindow* now = QGuiApplication::focusWindow();
        if (pressedIn->isVisible() || !now || now == pressedIn)
            return false;
        const std::unique_ptr<QEvent> handedOn(event->clone());
        QCoreApplication::sendEvent(now, handedOn.get());
        return true;
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // Asked for under every class of the widget's, from its own up.
    if (className == QLatin1String("QWidget") && object->isWidgetType() &&
        object->property(NotificationProperty).toBool())
        return new AccessibleNotification(static_cast<QWidget*>(object));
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
    application->installEventFilter(new ReplayedKeyFilter(application));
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
    // Each setting is an event, told whether or not anything changed.
    if (description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
    if (name != widget->accessibleName())
        widget->setAccessibleName(name);
    const bool shown = !name.isEmpty();
    if (shown != wasShown) {
        QAccessibleEvent event(widget, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

bool ReachableByClick(const QWidget* widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window() || modal->isAncestorOf(widget);
}

void Announce(QWidget* widget, const QString& text)
{
    // A screen reader reads a notification as it appears: it goes first.
    SetNotification(widget, {}, {});
    SetNotification(widget, text, {});
}
