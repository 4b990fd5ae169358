// SPDX-License-Identifier: MIT
#include "board/AccessibleBoard.h"

#include "board/Card.h"
#include "board/RulesPicture.h"
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

// What a click on widget does, done once control is back in the event loop,
// so that a message box it opens does not run inside the request; and only
// what a click could do: nothing while a modal dialog is up, when asked or
// by the time it is done.
template <class Click> void clickLater(QWidget* widget, Click click)
{
    if (!ReachableByClick(widget))
        return;
    QMetaObject::invokeMethod(
        widget,
        [widget, click] {
            if (ReachableByClick(widget))
                click();
        },
        Qt::QueuedConnection);
}

// A cell: a button named by what it shows, selectable while it holds a hand
// card, hidden while it shows nothing; its one action is a left press.
class AccessibleCard : public QAccessibleWidget
{
public:
    explicit AccessibleCard(TCard* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return card()->AccessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (card()->ShowsNothing()) {
            s.invisible = true;
            s.offscreen = true;
        }
        // The window gives a cell the keyboard focus itself.
        s.focusable = true;
        s.selectable = card()->Selectable();
        s.selected = card()->Selected();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            clickLater(card(), [card = card()] { emit card->pressed(card->Cell, Qt::LeftButton); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TCard* card() const { return static_cast<TCard*>(widget()); }
};

// The rules picture: a graphic read by its name and description; its one
// action is the click that puts it away.
class AccessibleRulesPicture : public QAccessibleWidget
{
public:
    explicit AccessibleRulesPicture(TRulesPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            auto* picture = static_cast<TRulesPicture*>(widget());
            clickLater(picture, [picture] { emit picture->clicked(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TCard"))
        if (auto* card = qobject_cast<TCard*>(object))
            return new AccessibleCard(card);
    if (className == QLatin1String("TRulesPicture"))
        if (auto* picture = qobject_cast<TRulesPicture*>(object))
            return new AccessibleRulesPicture(picture);
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    // Qt keeps each factory once, for the life of the application object.
    QAccessible::installFactory(&makeInterface);
}
