// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "about/Unit2.h"
#include "app/ProgramIcon.h"
#include "board/AccessibleBoard.h"
#include "board/Announcer.h"
#include "board/Card.h"
#include "board/FlashSequence.h"
#include "board/RulesPicture.h"
#include "celebration/Banner.h"
#include "core/Random.h"
#include "platform/Accessibility.h"
#include "platform/ScreenRatio.h"
#include "resources/QtPalette.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>

TForm1* Form1 = nullptr;

static MouseButton modelButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton    ? MouseButton::Left
           : button == Qt::RightButton ? MouseButton::Right
                                       : MouseButton::Middle;
}

TForm1::TForm1(const QString& cardStrip)
{
    Form1 = this;
    // Before any cell or the rules picture can be asked for its interface.
    InstallBoardAccessibility();
    SetCaption(MainCaption);
    // Passes to the windows it owns, its message boxes and dialogs.
    setWindowIcon(ProgramIcon());
    SetColor(toQColor(palette::Green));
    SetClientSize(layout::ClientWidth, layout::ClientHeight);
    BuildMenus(*this);
    ImageList1.Load(cardStrip, DeviceRatio(this));
    connect(new TScreenRatio(this, ImageList1.ScreenRatio()), &TScreenRatio::changed, this,
            &TForm1::screenRatioChanged);
    Panel1 = new QWidget(Client());
    Panel1->setGeometry(ToQRect(layout::RulesPanel));
    Panel1->hide();
    Image1 = new TRulesPicture(Panel1);
    connect(Image1, &TRulesPicture::clicked, this, &TForm1::Image1Click);
    // Shells start from the window's bottom as it stands, whatever frame comes.
    Victory.Configure(static_cast<float>(InnerHeight()));
    Randomize();
    for (CellIndex i = 0; i < CellCount; ++i) {
        Board[i] = new TCard(i, ImageList1, Client());
        connect(Board[i], &TCard::pressed, this, &TForm1::cardPressed);
        connect(Board[i], &TCard::hovered, this, &TForm1::CardMouseMove);
        connect(Board[i], &TCard::codeShown, this, [this] {
            if (!m_dealing)
                RepaintNow();
        });
        connect(Board[i], &TCard::pictureMissing, this, [this] {
            m_broken = true;
            QMessageBox(QMessageBox::NoIcon, MainCaption,
                        QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"), QMessageBox::Ok, this)
                .exec();
        });
        showCell(i);
        Board[i]->show();
    }
    Flashes = new TFlashSequence(this);
    connect(Flashes, &TFlashSequence::finished, this, &TForm1::checkFinished);
    Announcer = new TAnnouncer(Client());
    // The focus mark lies above every cell, beneath the rules picture and
    // the celebration.
    Keys = new TKeyboardPlay(Board, Model, *Image1, Client());
    connect(Keys, &TKeyboardPlay::rulesDismissed, this, &TForm1::Image1Click);
    connect(Keys, &TKeyboardPlay::selectionDropped, this, &TForm1::dropSelection);
    connect(Keys, &TKeyboardPlay::cellPlayed, this,
            [this](CellIndex cell) { CardMouseDown(cell, Qt::LeftButton); });
    Celebrate = new TCelebrationRunner(Client(), Victory);
    Banner = Celebrate->Banner;
    PaintBox1 = Celebrate->Fireworks;
    Timer1 = Celebrate->BannerTimer;
    SalutTimer = Celebrate->FrameTimer;
    ShellTimer = Celebrate->ShellTimer;
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(SalutTimer, &QTimer::timeout, this, &TForm1::SalutTimerTimer);
    connect(ShellTimer, &QTimer::timeout, this, &TForm1::ShellTimerTimer);
    connect(Celebrate, &TCelebrationRunner::handedOver, this,
            [this] { Help->menuAction()->setEnabled(false); });
}

TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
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
    Announcer->Say(QString::fromUtf8(RulesName) + QStringLiteral(". ") +
                   QString::fromUtf8(RulesText));
}

void TForm1::Image1Click()
{
    Image1->hide();
    // Uncovering the cards repaints them over the banner; a banner still
    // blinking is back with its next frame.
    Banner->SetLines(TBanner::Lines::None);
    Game->menuAction()->setEnabled(true);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Qt's shortcuts take a menu's press first while the window is active;
    // this sees it when the window has the keyboard without being active.
    if (!TakeMenuShortcut(*this, event->keyCombination()))
        FormKeyDown(event);
}

void TForm1::FormKeyDown(QKeyEvent* event)
{
    if (Keys->PlayKey(*event))
        return;
    if (event->key() == Qt::Key_F10)
        ExitClick();
    if (event->key() == Qt::Key_F2)
        New_gameClick();
}

bool TForm1::focusNextPrevChild(bool next)
{
    Keys->Move(next ? FocusMove::Next : FocusMove::Previous);
    return true;
}

void TForm1::showCell(CellIndex cell)
{
    Board[cell]->SetSelected(cell == Model.SelectedCell());
    Board[cell]->SetCode(Model.Code(cell));
    Board[cell]->MoveTo(Model.Position(cell));
}

void TForm1::showSelection()
{
    for (TCard* card : Board)
        card->SetSelected(card->Cell == Model.SelectedCell());
}

// The player's moves: the model decides, the window shows what it decided,
// one synchronous repaint per changed picture, in the model's order.
void TForm1::CardMouseDown(CellIndex cell, Qt::MouseButton button)
{
    const CellIndex wasSelected = Model.SelectedCell();
    const PressResult press = Model.Press(cell, modelButton(button));
    showSelection();
    if (press.What == PressResult::Dropped)
        Announcer->SayCell(*Board[wasSelected]);
    if (press.What == PressResult::Ignored || press.What == PressResult::Dropped)
        return;
    Cancel_Move->setEnabled(Model.UndoAvailable());
    if (press.What == PressResult::Selected) {
        Client()->setCursor(Qt::DragMoveCursor);
        Announcer->SayCell(*Board[Model.SelectedCell()]);
    }
    if (press.What != PressResult::Placed)
        return;
    showCell(press.Target);
    showCell(press.Source);
    // Said once the check is over, with what it found.
    m_checkSentence = Board[press.Target]->AccessibleName() + QStringLiteral(". ") +
                      QString::fromStdString(CheckSentence(press.Flashes, Model.Grid()));
    CheckPlacement(press);
}

void TForm1::cardPressed(CellIndex cell, Qt::MouseButton button)
{
    // A press turned away during the check leaves the focus too.
    if (!Model.CheckInProgress())
        Keys->FocusPressed(cell);
    CardMouseDown(cell, button);
}

void TForm1::dropSelection()
{
    if (const CellIndex selected = Model.SelectedCell(); Model.DropSelection()) {
        showSelection();
        Announcer->SayCell(*Board[selected]);
    }
}

void TForm1::CardMouseMove(CellIndex cell)
{
    if (IsGridCell(cell) && Model.Code(cell) == EmptySlot)
        Client()->setCursor(Qt::PointingHandCursor);
}

void TForm1::New_gameClick()
{
    {
        const QScopedValueRollback dealing(m_dealing, true);
        newGame();
    }
    RepaintNow();
    Announcer->Say(QString::fromUtf8(NewGameSentence));
}

void TForm1::newGame()
{
    stopCheck();
    Celebrate->Stop();
    Help->menuAction()->setEnabled(true);
    Model.NewGame();
    for (CellIndex i = 0; i < CellCount; ++i)
        showCell(i);
    Cancel_Move->setEnabled(Model.UndoAvailable());
}

void TForm1::Cancel_MoveClick()
{
    // Takes back the move being checked, if one is.
    stopCheck();
    const LastMoveRecord move = Model.LastMove();
    Model.Undo();
    showCell(move.SourceCell);
    showCell(move.TargetCell);
    Cancel_Move->setEnabled(Model.UndoAvailable());
    Announcer->Say(
        QString::fromStdString(UndoSentence(Model.Code(move.SourceCell), move.TargetCell)));
}

void TForm1::PromptClick()
{
    int set = 0;
    {
        const QScopedValueRollback dealing(m_dealing, true);
        newGame();
        set = Random(HintSetCount);
        Model.HintedDeal(set);
        for (const Hint& hint : HintSets[set]) {
            showCell(hint.GridCell);
            showCell(HomeCellOf(hint.Card));
        }
    }
    RepaintNow();
    Keys->FocusAfterDeal();
    Announcer->Say(QString::fromStdString(HintSentence(HintSets[set])));
}

// The placement check: each clashing pair flashes in scan order on a timer.

void TForm1::CheckPlacement(const PressResult& placement)
{
    m_placement = placement;
    CheckSolved();
    if (placement.Flashes.empty())
        checkFinished();
    else
        // With nothing to follow, input in the last step's pause is played.
        Flashes->Start(placement.Flashes, {Board.begin(), Board.end()},
                       placement.Then == PressResult::Nothing);
}

void TForm1::CheckSolved()
{
    if (m_placement.Solved)
        Celebrate->Start();
}

void TForm1::stopCheck()
{
    // A command given while the pairs flash is the player's answer to them:
    // the check ends here, and its count is not answered.
    if (!Model.CheckInProgress())
        return;
    Flashes->Stop();
    Model.EndCheck();
    m_placement = {};
    m_checkSentence.clear();
}

void TForm1::checkFinished()
{
    Model.EndCheck();
    Announcer->Say(m_checkSentence);
    if (m_placement.Then == PressResult::Message) {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(RuleBoxCaption),
                        QString::fromUtf8(RuleBoxText), QMessageBox::Ok, this);
        box.exec();
    }
    if (m_placement.Then == PressResult::Restart)
        New_gameClick();
}

void TForm1::screenRatioChanged(qreal ratio)
{
    ImageList1.Reload(ratio);
    {
        const QScopedValueRollback dealing(m_dealing, true);
        for (TCard* card : Board)
            card->SetCode(card->Code());
    }
    RepaintNow();
    Image1->Redraw(ratio);
}

void TForm1::AuthorsClick()
{
    // The check waits for the player to close the dialog.
    Flashes->Hold();
    ShowAboutDialog(this, frameGeometry(), AboutTitleColour);
    Flashes->Release();
}
