// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "about/Unit2.h"
#include "app/Menus.h"
#include "board/AccessibleBoard.h"
#include "board/Card.h"
#include "board/FlashSequence.h"
#include "board/KeyboardPlay.h"
#include "board/RulesPicture.h"
#include "celebration/Banner.h"
#include "celebration/CelebrationRunner.h"
#include "core/CardNames.h"
#include "core/Palette.h"
#include "core/Random.h"
#include "platform/Accessibility.h"
#include "platform/Pictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace
{

const QString RuleMessage = QStringLiteral(
    "В пасьянсе не допускается совпадения мастей или значений карт по вертикали и горизонтали!");
const QString RuleCaption = QStringLiteral("Ошибка!");

MouseButton modelButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}

} // namespace

TForm1::TForm1(const QString& cardStrip)
{
    Form1 = this;
    // Before any cell or the rules picture can be asked for its interface.
    InstallBoardAccessibility();
    SetCaption(MainCaption);
    // Passes to the windows it owns, its message boxes and dialogs.
    setWindowIcon(ProgramIcon());
    SetColor(QColor::fromRgb(palette::Green.Argb()));
    SetClientSize(layout::ClientWidth, layout::ClientHeight);
    BuildMenus(*this);
    ImageList1.Load(cardStrip);

    Panel1 = new QWidget(Client());
    Panel1->setGeometry(ToQRect(layout::RulesPanel));
    Panel1->hide();
    Image1 = new TRulesPicture(Panel1);
    Image1->setGeometry(ToQRect(layout::RulesPictureInPanel));
    Image1->hide();
    Image1->setAccessibleName(QString::fromUtf8(RulesName));
    Image1->setAccessibleDescription(QString::fromUtf8(RulesText));
    connect(Image1, &TRulesPicture::clicked, this, &TForm1::Image1Click);

    // Shells start from the bottom of the window as it stands now: the
    // client area and the menu bar above it, whatever frame a window manager
    // will add.
    Victory.Configure(static_cast<float>(InnerHeight()));
    Randomize();
    for (CellIndex i = 0; i < CellCount; ++i) {
        Board[i] = new TCard(i, ImageList1, Client());
        connect(Board[i], &TCard::pressed, this, &TForm1::cardPressed);
        connect(Board[i], &TCard::hovered, this, &TForm1::CardMouseMove);
        connect(Board[i], &TCard::codeShown, this, &TForm::RepaintNow);
        connect(Board[i], &TCard::pictureMissing, this, &TForm1::pictureMissing);
        showCell(i);
        Board[i]->show();
    }
    Flashes = new TFlashSequence(this);
    connect(Flashes, &TFlashSequence::stepShown, this, &TForm1::flashStepShown);
    connect(Flashes, &TFlashSequence::finished, this, &TForm1::checkFinished);

    Announcer = new QWidget(Client());
    Announcer->resize(0, 0);
    SetNotification(Announcer, {}, {});
    Announcer->show();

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

void TForm1::FormDestroy()
{
    SalutTimer->stop();
    ShellTimer->stop();
}

void TForm1::ExitClick()
{
    // The last window closed ends the program.
    close();
}

void TForm1::pictureMissing()
{
    QMessageBox box(QMessageBox::NoIcon, MainCaption, QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"),
                    QMessageBox::Ok, this);
    box.exec();
    m_broken = true;
}

void TForm1::RulesClick()
{
    // Read when first asked for: decoding it is most of the start-up time.
    if (Image1->Picture().isNull())
        Image1->SetPicture(
            LoadPicture(QStringLiteral(":/art/rules.png")).convertToFormat(QImage::Format_RGB32));
    // It covers the whole client area, above the cards.
    Image1->setParent(Client());
    Image1->setGeometry(Client()->rect());
    Image1->show();
    Game->menuAction()->setEnabled(false);
    Announce(Announcer,
             QString::fromUtf8(RulesName) + QStringLiteral(". ") + QString::fromUtf8(RulesText));
}

void TForm1::Image1Click()
{
    Image1->hide();
    // Uncovering the cards repaints them over the banner; a banner still
    // blinking is back with its next frame.
    Banner->SetLines(TBanner::Lines::None);
    Game->menuAction()->setEnabled(true);
}

QAction* TForm1::MenuShortcut(QKeyCombination press) const
{
    return ::MenuShortcut(*this, press);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // A press equal to a menu shortcut belongs to the menu, whether or not
    // its command or menu is available: the command runs if it can, and the
    // key handler never sees the press. Qt's shortcuts take such a press
    // first while the window is active; this sees it when the window has the
    // keyboard without being active (no window manager).
    if (QAction* command = MenuShortcut(event->keyCombination())) {
        if (Usable(command))
            command->trigger();
    } else {
        FormKeyDown(event);
    }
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

CellIndex TForm1::FocusedCell() const
{
    return Keys->FocusedCell();
}

bool TForm1::FocusMarkShown() const
{
    return Keys->MarkShown();
}

QRect TForm1::FocusMarkArea() const
{
    return Keys->MarkArea();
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
    if (press.What == PressResult::Ignored)
        return;
    if (press.What == PressResult::Dropped) {
        announceCell(wasSelected);
        return;
    }
    Cancel_Move->setEnabled(Model.UndoAvailable());
    if (press.What == PressResult::Selected) {
        Client()->setCursor(Qt::DragMoveCursor);
        announceCell(Model.SelectedCell());
    }
    if (press.What != PressResult::Placed)
        return;
    showCell(press.Target);
    showCell(press.Source);
    // Said once the check is over, with what it found.
    m_checkSentence = Board[press.Target]->AccessibleName() + QLatin1Char('.') +
                      QString::fromStdString(' ' + CheckSentence(press.Flashes, Model.Grid()));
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
        announceCell(selected);
    }
}

void TForm1::announceCell(CellIndex cell, const QString& more)
{
    // A screen reader is told of a cell's new name only as a change of the
    // focused object's name, which Qt's bridge sends in a form the reader
    // cannot read: the new name is said instead.
    Announce(Announcer, Board[cell]->AccessibleName() + QLatin1Char('.') + more);
}

void TForm1::CardMouseMove(CellIndex cell)
{
    if (IsGridCell(cell) && Model.Code(cell) == EmptySlot)
        Client()->setCursor(Qt::PointingHandCursor);
}

void TForm1::New_gameClick()
{
    if (newGame())
        Announce(Announcer, QString::fromUtf8(NewGameSentence));
}

bool TForm1::newGame()
{
    // Held back while a placement check flashes: it would leave a card drawn
    // inverted, and the old position's count would be answered over the new.
    if (Model.CheckInProgress())
        return false;
    Celebrate->Stop();
    Help->menuAction()->setEnabled(true);
    Model.NewGame();
    for (CellIndex i = 0; i < CellCount; ++i)
        showCell(i);
    Cancel_Move->setEnabled(Model.UndoAvailable());
    return true;
}

void TForm1::Cancel_MoveClick()
{
    if (Model.CheckInProgress())
        return;
    const LastMoveRecord move = Model.LastMove();
    Model.Undo();
    showCell(move.SourceCell);
    showCell(move.TargetCell);
    Cancel_Move->setEnabled(Model.UndoAvailable());
    Announce(Announcer,
             QString::fromStdString(UndoSentence(Model.Code(move.SourceCell), move.TargetCell)));
}

void TForm1::PromptClick()
{
    if (!newGame())
        return;
    const int set = Random(HintSetCount);
    Model.HintedDeal(set);
    for (const Hint& hint : HintSets[set]) {
        showCell(hint.GridCell);
        showCell(HomeCellOf(hint.Card));
    }
    Keys->FocusAfterDeal();
    Announce(Announcer, QString::fromStdString(HintSentence(HintSets[set])));
}

// The placement check, as the player sees it: each clashing pair flashes in
// scan order on the flashes' timer; a clean full grid starts the banner.

void TForm1::CheckPlacement(const PressResult& placement)
{
    m_placement = placement;
    CheckSolved();
    if (placement.Flashes.empty())
        checkFinished();
    else
        Flashes->Start(placement.Flashes, {Board.begin(), Board.end()});
}

void TForm1::CheckSolved()
{
    if (m_placement.Solved)
        Celebrate->Start();
}

void TForm1::flashStepShown(int step, int count)
{
    // With nothing to follow, the check is over once the last step is on the
    // screen: input that comes during its pause is played.
    if (step == count && m_placement.Then == PressResult::Nothing)
        endCheck();
}

void TForm1::endCheck()
{
    if (!Model.CheckInProgress())
        return;
    Model.EndCheck();
    Announce(Announcer, m_checkSentence);
}

void TForm1::checkFinished()
{
    endCheck();
    if (m_placement.Then == PressResult::Message) {
        QMessageBox box(QMessageBox::Critical, RuleCaption, RuleMessage, QMessageBox::Ok, this);
        box.exec();
    }
    if (m_placement.Then == PressResult::Restart)
        New_gameClick();
}

void TForm1::Timer1Timer()
{
    Celebrate->BannerTick();
}

void TForm1::ShellTimerTimer()
{
    Celebrate->ShellTick();
}

void TForm1::SalutTimerTimer()
{
    Celebrate->FrameTick();
}

void TForm1::AuthorsClick()
{
    // The check waits for the player to close the dialog.
    Flashes->Hold();
    ShowAboutDialog(this, frameGeometry(), AboutTitleColour);
    Flashes->Release();
}
