// SPDX-License-Identifier: MIT
#include "platform/Accessibility.h"

#include "platform/DrawingLayer.h"
#include "platform/Form.h"
#include "platform/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace
{

const char* const CaptionProperty = "pasyansAccessibleCaption";
const char* const ShortcutProperty = "pasyansAccessibleShortcut";

// A picture control: its role, hidden beneath another control or not, its
// selection, and one action that clicks it.
class AccessibleImage : public QAccessibleWidget
{
public:
    explicit AccessibleImage(TImage* image) : QAccessibleWidget(image) {}

    TImage* image() const { return static_cast<TImage*>(widget()); }

    QAccessible::Role role() const override { return image()->AccessibleRole; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (image()->AccessibleHidden()) {
            s.invisible = true;
            s.offscreen = true;
        }
        s.selectable = image()->AccessibleSelectable();
        s.selected = image()->AccessibleSelected();
        return s;
    }

    QStringList actionNames() const override
    {
        if (image()->Clickable())
            return {pressAction()};
        return {};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && image()->Clickable())
            image()->ClickLater();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The window's drawing layer: a notification while it shows something worth
// telling, nothing otherwise.
class AccessibleDrawing : public QAccessibleWidget
{
public:
    explicit AccessibleDrawing(QWidget* layer) : QAccessibleWidget(layer, QAccessible::Notification)
    {
    }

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

// A menu command whose shortcut the menu shows after a tab in its text. The
// toolkit's own interface would read the whole text as the name; this one
// gives the caption as the name and the shortcut as the key binding.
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
            return withoutMnemonic(m_action->property(CaptionProperty).toString());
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
    QString shortcut() const
    {
        return m_action->property(ShortcutProperty)
            .value<QKeySequence>()
            .toString(QKeySequence::NativeText);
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

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // The game's controls have no meta-object of their own; they are asked
    // for under their toolkit class.
    if (className == QLatin1String("QWidget")) {
        if (auto* image = dynamic_cast<TImage*>(object))
            return new AccessibleImage(image);
        if (auto* layer = dynamic_cast<TDrawingLayer*>(object))
            return new AccessibleDrawing(layer);
    }
    if (className == QLatin1String("QAction") && object->property(CaptionProperty).isValid())
        return new AccessibleMenuCommand(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The latest factory is asked first, and the application installs one
    // for every widget when it starts: ours goes after it.
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    QAccessible::installFactory(&makeInterface);
    installed = true;
}

void ExposeMenuShortcut(QAction* action, const QString& caption, QKeyCombination shortcut)
{
    InstallAccessibility();
    action->setProperty(CaptionProperty, caption);
    action->setProperty(ShortcutProperty, QKeySequence(shortcut));
}

void DescribeDrawing(TForm& form, const QString& name, const QString& description)
{
    InstallAccessibility();
    QWidget* layer = form.Layer();
    const bool wasShown = !layer->accessibleName().isEmpty();
    layer->setAccessibleDescription(description);
    layer->setAccessibleName(name);
    const bool shown = !name.isEmpty();
    if (shown != wasShown) {
        QAccessibleEvent event(layer, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}
