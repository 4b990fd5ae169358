// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "about/Unit2.h"
#include "app/Menus.h"
#include "app/ProgramIcon.h"
#include "board/RulesPicture.h"
#include "celebration/CelebrationRunner.h"
#include "core/CardNames.h"
#include "core/TitleColours.h"
#include "platform/MenuBar.h"
#include "platform/Types.h"
#include "resources/QtPalette.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

TForm1::TForm1(CardSheet cards) : m_aboutTitleColour(TitleStartColour)
{
    SetCaption(MainCaption);
    // Passes to the windows it owns, its message boxes and dialogs.
    setWindowIcon(ProgramIcon());
    SetColor(ToQColor(palette::Green));
    SetClientSize(layout::ClientWidth, layout::ClientHeight);
    BuildMenus();
    Board = new TBoard(Client(), std::move(cards));
    Panel1 = new QWidget(Client());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(ToQRect(layout::RulesPanel));
    Panel1->hide();
    Image1 = new TRulesPicture(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Shells start from the window's bottom as it stands, whatever frame
    // comes. The banner and the fireworks lie above the board and the rules.
    Celebrate = new TCelebrationRunner(Client(), static_cast<float>(InnerHeight()));
    PassKeysOn(MainMenu1, Board);

    connect(Board, &TBoard::answered, this, &TForm1::checkAnswered);
    connect(Board, &TBoard::picturesMissing, this, &TForm1::picturesMissing);
    connect(Board, &TBoard::undoAvailableChanged, Cancel_Move, &QAction::setEnabled);
    connect(Board, &TBoard::pointerChanged, Client(), &QWidget::setCursor);
    connect(Board, &TBoard::solved, Celebrate, &TCelebrationRunner::Start);
    connect(Board, &TBoard::dealt, this, [this] {
        Celebrate->Stop();
        Help->menuAction()->setEnabled(true);
    });
    connect(Celebrate, &TCelebrationRunner::handedOver, this,
            [this] { Help->menuAction()->setEnabled(false); });
    connect(Image1, &TRulesPicture::clicked, this, &TForm1::Image1Click);
    connect(Image1, &TRulesPicture::dismissedByKey, Board, &TBoard::ShowFocusMark);
    Board->ShowGame();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormDestroy()
{
    Celebrate->Stop();
}

void TForm1::BuildMenus()
{
    setMenuBar(new TMenuBar(this));
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Game = MainMenu1->addMenu(QStringLiteral("Игра"));
    New_game = AddCommand(Game, "Новая игра", QKeyCombination(Qt::Key_F2));
    N3 = Game->addSeparator();
    Cancel_Move = AddCommand(Game, "Отменить ход", QKeyCombination(Qt::Key_Delete));
    Prompt = AddCommand(Game, "Раздать с &подсказкой");
    N2 = Game->addSeparator();
    Exit = AddCommand(Game, "Выход", QKeyCombination(Qt::Key_F10));
    Help = MainMenu1->addMenu(QStringLiteral("Справка"));
    Rules = AddCommand(Help, "Правила игры");
    N4 = Help->addSeparator();
    Authors = AddCommand(Help, "О пасьянсе");
    Cancel_Move->setEnabled(false);
    // Tests and assistive tools find each part by the name it has here.
    const std::pair<QObject*, const char*> named[] = {
        {Game, "Game"},      {New_game, "New_game"},
        {N3, "N3"},          {Cancel_Move, "Cancel_Move"},
        {Prompt, "Prompt"},  {N2, "N2"},
        {Exit, "Exit"},      {Help, "Help"},
        {Rules, "Rules"},    {N4, "N4"},
        {Authors, "Authors"}};
    for (const auto& [part, name] : named)
        part->setObjectName(QLatin1String(name));
    // A command runs only while its menu is available too: clicks and
    // shortcuts cannot reach a command of an unavailable menu, but an
    // assistive technology's press can.
    const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
        {New_game, &TForm1::New_gameClick}, {Cancel_Move, &TForm1::Cancel_MoveClick},
        {Prompt, &TForm1::PromptClick},     {Exit, &TForm1::ExitClick},
        {Rules, &TForm1::RulesClick},       {Authors, &TForm1::AuthorsClick}};
    for (const auto& [command, handler] : handlers)
        connect(command, &QAction::triggered, this, [this, command, handler] {
            if (Usable(command))
                (this->*handler)();
        });
}

QAction* TForm1::MenuShortcut(QKeyCombination press) const
{
    return ::MenuShortcut({Game, Help}, press);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Qt's shortcuts take a menu's press first while the window is active;
    // this sees it when the window has the keyboard without being active. A
    // press equal to a menu shortcut is the menu's, usable or not.
    if (QAction* command = MenuShortcut(event->keyCombination())) {
        if (Usable(command))
            command->trigger();
        return;
    }
    FormKeyDown(event);
}

void TForm1::FormKeyDown(QKeyEvent* event)
{
    // Keys given to the window itself, with no part of it focused, are the
    // board's too.
    if (Board->PlayKey(*event))
        return;
    if (event->key() == Qt::Key_F10)
        ExitClick();
    if (event->key() == Qt::Key_F2)
        New_gameClick();
}

void TForm1::New_gameClick()
{
    Board->NewGame();
}

void TForm1::Cancel_MoveClick()
{
    Board->Undo();
}

void TForm1::PromptClick()
{
    Board->HintedDeal();
}

void TForm1::ExitClick()
{
    // The last window closed ends the program.
    close();
}

void TForm1::RulesClick()
{
    Image1->Cover(Client());
    Game->menuAction()->setEnabled(false);
    Board->Say(QString::fromUtf8(RulesName) + QStringLiteral(". ") + QString::fromUtf8(RulesText));
}

void TForm1::Image1Click()
{
    Image1->hide();
    Celebrate->Uncovered();
    Game->menuAction()->setEnabled(true);
}

void TForm1::checkAnswered(PressResult::Answer answer)
{
    if (answer == PressResult::Message) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(RuleBoxCaption),
                        QString::fromUtf8(RuleBoxText), QMessageBox::Ok, this);
        box.exec();
    }
    if (answer == PressResult::Restart)
        Board->NewGame();
}

void TForm1::picturesMissing()
{
    QMessageBox(QMessageBox::NoIcon, MainCaption, QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"),
                QMessageBox::Ok, this)
        .exec();
}

void TForm1::AuthorsClick()
{
    // The check waits for the player to close the dialog.
    Board->Hold();
    ShowAboutDialog(this, frameGeometry(), m_aboutTitleColour);
    Board->Release();
}
