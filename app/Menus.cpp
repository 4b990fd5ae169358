// SPDX-License-Identifier: MIT
#include "app/Menus.h"

#include "app/AccessibleMenu.h"
#include "app/Unit1.h"
#include "platform/Accessibility.h"
#include "platform/MenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace
{

QAction* command(QMenu* menu, const char* caption, QKeyCombination shortcut = {})
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (shortcut.key() != Qt::Key_unknown) {
        action->setShortcut(shortcut);
        ExposeMenuShortcut(action);
    }
    return action;
}

// Runs handler when command is chosen, only while the command's menu is
// available too: clicks and shortcuts cannot reach a command of an
// unavailable menu, but an assistive technology's press can.
void onChosen(TForm1& form, QAction* command, void (TForm1::*handler)())
{
    QObject::connect(command, &QAction::triggered, &form, [&form, command, handler] {
        if (Usable(command))
            (form.*handler)();
    });
}

// The menu bar keeps the keyboard once its menus close if nothing had it
// before, as at the start of every game, and it would take Escape for
// itself. Outside its menus, the keys are the board's, as they are with the
// focus anywhere else.
class MenuBarKeys : public QObject
{
    Q_OBJECT

public:
    MenuBarKeys(QMenuBar* bar, QWidget* window) : QObject(bar), m_bar(bar), m_window(window)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_bar || event->type() != QEvent::KeyPress || m_bar->activeAction())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
        case Qt::Key_Control:
            return false;
        default:
            m_bar->clearFocus();
            QCoreApplication::sendEvent(m_window, key);
            return true;
        }
    }

private:
    QMenuBar* m_bar;
    QWidget* m_window;
};

} // namespace

void BuildMenus(TForm1& form)
{
    form.setMenuBar(new TMenuBar(&form));
    form.MainMenu1 = form.menuBar();
    form.Game = form.MainMenu1->addMenu(QStringLiteral("Игра"));
    form.New_game = command(form.Game, "Новая игра", QKeyCombination(Qt::Key_F2));
    form.N3 = form.Game->addSeparator();
    form.Cancel_Move = command(form.Game, "Отменить ход", QKeyCombination(Qt::Key_Delete));
    form.Prompt = command(form.Game, "Раздать с &подсказкой");
    form.N2 = form.Game->addSeparator();
    form.Exit = command(form.Game, "Выход", QKeyCombination(Qt::Key_F10));
    form.Help = form.MainMenu1->addMenu(QStringLiteral("Справка"));
    form.Rules = command(form.Help, "Правила игры");
    form.N4 = form.Help->addSeparator();
    form.Authors = command(form.Help, "О пасьянсе");
    form.Cancel_Move->setEnabled(false);
    onChosen(form, form.New_game, &TForm1::New_gameClick);
    onChosen(form, form.Cancel_Move, &TForm1::Cancel_MoveClick);
    onChosen(form, form.Prompt, &TForm1::PromptClick);
    onChosen(form, form.Exit, &TForm1::ExitClick);
    onChosen(form, form.Rules, &TForm1::RulesClick);
    onChosen(form, form.Authors, &TForm1::AuthorsClick);
    new MenuBarKeys(form.MainMenu1, &form);
}

bool Usable(const QAction* command)
{
    const auto* menu = static_cast<const QMenu*>(command->parent());
    return command->isEnabled() && menu->menuAction()->isEnabled() && ReachableByClick(menu);
}

QAction* MenuShortcut(const TForm1& form, QKeyCombination press)
{
    const QKeySequence pressed(QKeyCombination(
        press.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
        press.key()));
    for (const QMenu* menu : {form.Game, form.Help})
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
                return action;
    return nullptr;
}

bool TakeMenuShortcut(const TForm1& form, QKeyCombination press)
{
    QAction* command = MenuShortcut(form, press);
    if (command && Usable(command))
        command->trigger();
    return command != nullptr;
}

#include "Menus.moc"
