// SPDX-License-Identifier: MIT
#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace
{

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
    Q_OBJECT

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

#include "Accessibility.moc"
