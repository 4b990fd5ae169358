// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "about/Unit2.h"
#include "board/Card.h"
#include "board/FocusMark.h"
#include "board/PlacementCheck.h"
#include "board/RulesPicture.h"
#include "celebration/Banner.h"
#include "celebration/Fireworks.h"
#include "core/CardNames.h"
#include "core/Random.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/ScreenRatio.h"
#include "platform/TimerWait.h"

#include <QAction>
#include <QChildEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <utility>

TForm1* Form1 = nullptr;

namespace
{

const QString RuleMessage = QStringLiteral(
    "В пасьянсе не допускается совпадения мастей или значений карт по вертикали и горизонтали!");
const QString RuleCaption = QStringLiteral("Ошибка!");

// The largest a desktop shows a window's own icon, in logical pixels: task
// bars and switchers. Views bigger than that (docks, launchers) take the
// icon the program installs in the icon theme.
constexpr int LargestWindowIcon = 128;

// Every drawn size of the program's icon up to that size at the screen's
// density, so the desktop picks a sharp one instead of stretching the
// smallest. Each size offered is handed to the window system pixel by pixel
// as the window is created, so none is offered that no desktop shows. The
// drawings are built in as straight-alpha pixels, the form the window system
// takes icons in, and are kept in it: nothing is decoded or converted.
QIcon mainIcon()
{
    const qreal largest = LargestWindowIcon * qApp->devicePixelRatio();
    QIcon icon;
    for (const auto& [suffix, size] :
         {std::pair{"-16", 16}, {"", 32}, {"-48", 48}, {"-64", 64}, {"-128", 128}, {"-256", 256}}) {
        if (size > largest)
            break;
        qreal ratio = 1.0;
        icon.addPixmap(QPixmap::fromImage(
            LoadPicturePixels(QStringLiteral(":/art/mainicon%1.png").arg(QLatin1String(suffix)),
                              ratio),
            Qt::NoFormatConversion));
    }
    for (const QImage& drawn : DrawnIconSizes(qApp->devicePixelRatio(), int(largest)))
        icon.addPixmap(QPixmap::fromImage(drawn, Qt::NoFormatConversion));
    return icon;
}

QAction* command(QMenu* menu, const char* caption, QKeyCombination shortcut = {})
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    if (shortcut.key() != Qt::Key_unknown) {
        action->setShortcut(shortcut);
        ExposeMenuShortcut(action);
    }
    return action;
}

QTimer* timer(QObject* owner, int interval)
{
    auto* t = new QTimer(owner);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(interval);
    return t;
}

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

TForm1::TForm1(TApplication* owner, const QString& cardStrip)
{
    Form1 = this;
    owner->SetMainForm(this);

    // The window as laid out: caption, colour, fixed client area, menu tree.
    SetCaption(MainCaption);
    owner->SetIcon(mainIcon());
    SetColor(QColor::fromRgb(palette::Green.Argb()));
    SetClientSize(layout::ClientWidth, layout::ClientHeight);

    MainMenu1 = menuBar();
    Game = MainMenu1->addMenu(QStringLiteral("Игра"));
    New_game = command(Game, "Новая игра", QKeyCombination(Qt::Key_F2));
    N3 = Game->addSeparator();
    Cancel_Move = command(Game, "Отменить ход", QKeyCombination(Qt::Key_Delete));
    Prompt = command(Game, "Раздать с &подсказкой");
    N2 = Game->addSeparator();
    Exit = command(Game, "Выход", QKeyCombination(Qt::Key_F10));
    Help = MainMenu1->addMenu(QStringLiteral("Справка"));
    Rules = command(Help, "Правила игры");
    N4 = Help->addSeparator();
    Authors = command(Help, "О пасьянсе");
    Cancel_Move->setEnabled(false);
    onChosen(New_game, &TForm1::New_gameClick);
    onChosen(Cancel_Move, &TForm1::Cancel_MoveClick);
    onChosen(Prompt, &TForm1::PromptClick);
    onChosen(Exit, &TForm1::ExitClick);
    onChosen(Rules, &TForm1::RulesClick);
    onChosen(Authors, &TForm1::AuthorsClick);

    ImageList1.Load(cardStrip, devicePixelRatio());
    connect(new TScreenRatio(this, ImageList1.ScreenRatio()), &TScreenRatio::changed, this,
            &TForm1::screenRatioChanged);

    Panel1 = new QWidget(Client());
    Panel1->setGeometry(ToQRect(layout::RulesPanel));
    Panel1->hide();
    Image1 = new TRulesPicture(Panel1);
    Image1->setGeometry(ToQRect(layout::RulesPictureInPanel));
    Image1->hide();
    connect(Image1, &TRulesPicture::clicked, this, &TForm1::Image1Click);
    Image1->setAccessibleName(QString::fromUtf8(RulesName));
    Image1->setAccessibleDescription(QString::fromUtf8(RulesText));

    Timer1 = timer(this, timing::BannerInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    SalutTimer = timer(this, timing::FrameInterval);
    connect(SalutTimer, &QTimer::timeout, this, &TForm1::SalutTimerTimer);
    ShellTimer = timer(this, timing::ShellInterval);
    connect(ShellTimer, &QTimer::timeout, this, &TForm1::ShellTimerTimer);

    // Construction proper. Shells start from the bottom of the window as it
    // stands now: the client area and the menu bar above it, whatever frame a
    // window manager will add.
    Victory.Configure(static_cast<float>(InnerHeight()));
    Randomize();
    for (CellIndex i = 0; i < CellCount; ++i) {
        auto* card = new TCard(Model.Code(i), i, ImageList1, *this);
        card->MoveTo(Model.Position(i));
        card->setParent(Client());
        card->show();
        connect(card, &TCard::pressed, this, &TForm1::cardPressed);
        connect(card, &TCard::hovered, this, &TForm1::CardMouseMove);
        Board[i] = card;
    }

    // What the player's moves lead to, said to a screen reader; it shows
    // nothing.
    Announcer = new QWidget(Client());
    Announcer->resize(0, 0);
    SetNotification(Announcer, {}, {});
    Announcer->show();

    // Above every cell, beneath the rules picture and the celebration.
    m_focusMark = new TFocusMark(Client());

    // The celebration lies above the cards and the rules picture: the
    // fireworks paint over whatever of the banner's second line reaches into
    // their area.
    Banner = new TBanner(Client());
    // It is told as a notification.
    SetNotification(Banner, {}, {});
    PaintBox1 = new TFireworks(Client(), ToQRect(layout::FireworksArea));
    PaintBox1->hide();
    // A control given to the window later must still lie beneath.
    Client()->installEventFilter(this);
    MainMenu1->installEventFilter(this);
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
    Application->Terminate();
}

void TForm1::RulesClick()
{
    // Read when first asked for: decoding it is most of the start-up time.
    if (Image1->Picture().isNull())
        Image1->SetPicture(LoadPicture(QStringLiteral(":/art/rules.png"), devicePixelRatio())
                               .convertToFormat(QImage::Format_RGB32));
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
    const QKeySequence pressed(QKeyCombination(
        press.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
        press.key()));
    for (const QMenu* menu : {Game, Help})
        for (QAction* action : menu->actions())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
                return action;
    return nullptr;
}

bool TForm1::usable(const QAction* command)
{
    const auto* menu = static_cast<const QMenu*>(command->parent());
    return command->isEnabled() && menu->menuAction()->isEnabled() && ReachableByClick(menu);
}

void TForm1::onChosen(QAction* command, void (TForm1::*handler)())
{
    connect(command, &QAction::triggered, this, [this, command, handler] {
        if (usable(command))
            (this->*handler)();
    });
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // A press equal to a menu shortcut belongs to the menu, whether or not
    // its command or menu is available: the command runs if it can, and the
    // key handler never sees the press. The toolkit's shortcuts take such a
    // press first while the window is active; this sees it when the window
    // has the keyboard without being active (no window manager).
    if (QAction* command = MenuShortcut(event->keyCombination())) {
        if (usable(command))
            command->trigger();
    } else {
        FormKeyDown(event);
    }
}

void TForm1::FormKeyDown(QKeyEvent* event)
{
    if (playKey(*event))
        return;
    if (event->key() == Qt::Key_F10)
        Application->Terminate();
    if (event->key() == Qt::Key_F2)
        New_gameClick();
}

// The player's moves: the model decides, the window shows what it decided,
// one synchronous repaint per changed picture, in the model's order.

void TForm1::CardMouseDown(CellIndex cell, Qt::MouseButton button)
{
    const CellIndex wasSelected = Model.SelectedCell();
    const PressResult press = Model.Press(cell, modelButton(button));
    for (TCard* card : Board)
        card->SetSelected(card->Cell == Model.SelectedCell());
    switch (press.What) {
    case PressResult::Ignored:
        return;
    case PressResult::Dropped:
        announceCell(wasSelected);
        return;
    case PressResult::Selected:
        Cancel_Move->setEnabled(Model.UndoAvailable());
        Client()->setCursor(Qt::DragMoveCursor);
        announceCell(Model.SelectedCell());
        return;
    case PressResult::Held:
        Cancel_Move->setEnabled(Model.UndoAvailable());
        return;
    case PressResult::Placed:
        break;
    }
    Board[press.Target]->SetCode(Model.Code(press.Target));
    Board[press.Source]->MoveTo(Model.Position(press.Source));
    Cancel_Move->setEnabled(true);
    // Said while the pairs flash, before any message.
    announceCell(press.Target,
                 QString::fromStdString(' ' + CheckSentence(press.Flashes, Model.Grid())));
    CheckPlacement(press);
    if (press.Then == PressResult::Message)
        MessageBoxA(this, RuleMessage, RuleCaption, MB_OK | MB_ICONERROR);
    if (press.Then == PressResult::Restart)
        New_gameClick();
}

void TForm1::cardPressed(CellIndex cell, Qt::MouseButton button)
{
    // A press turned away during the check leaves the focus too.
    if (!Model.CheckInProgress()) {
        Board[cell]->setFocus(Qt::MouseFocusReason);
        showFocusMark(false);
    }
    CardMouseDown(cell, button);
}

// Keyboard play: the focus moves over the cells, and a key on the focused
// cell is a left press there.

CellIndex TForm1::FocusedCell() const
{
    for (TCard* card : Board)
        if (card == focusWidget())
            return card->Cell;
    return -1;
}

QRect TForm1::FocusMarkArea() const
{
    return m_focusMark->isVisible() ? m_focusMark->geometry() : QRect();
}

HandPresence TForm1::handPresence() const
{
    HandPresence hand{};
    for (CellIndex cell = 0; cell < HandCells; ++cell)
        hand[static_cast<std::size_t>(cell)] =
            IsCard(Model.Code(cell)) && Model.Position(cell) == HomePositions[cell];
    return hand;
}

void TForm1::showFocusMark(bool shown)
{
    m_focusMarkShown = shown;
    const CellIndex cell = FocusedCell();
    if (shown && cell != -1) {
        m_focusMark->Surround(Board[cell]->geometry());
        m_focusMark->show();
    } else {
        m_focusMark->hide();
    }
}

void TForm1::moveFocus(FocusMove move)
{
    // Keys are turned away like clicks while a check flashes, and only put
    // the rules away while those cover the board.
    if (Model.CheckInProgress() || Image1->isVisible())
        return;
    Board[MoveFocus(FocusedCell(), move, handPresence())]->setFocus(Qt::OtherFocusReason);
    showFocusMark(true);
}

bool TForm1::focusNextPrevChild(bool next)
{
    moveFocus(next ? FocusMove::Next : FocusMove::Previous);
    return true;
}

bool TForm1::playKey(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event.key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        moveFocus(key == Qt::Key_Left    ? FocusMove::Left
                  : key == Qt::Key_Right ? FocusMove::Right
                  : key == Qt::Key_Up    ? FocusMove::Up
                                         : FocusMove::Down);
        return true;
    }
    if (!press && key != Qt::Key_Escape)
        return false;
    if (Model.CheckInProgress())
        return true;
    if (Image1->isVisible()) {
        Image1Click();
        showFocusMark(true);
        return true;
    }
    showFocusMark(true);
    if (key == Qt::Key_Escape) {
        if (const CellIndex selected = Model.SelectedCell(); Model.DropSelection()) {
            for (TCard* card : Board)
                card->SetSelected(false);
            announceCell(selected);
        }
    } else if (const CellIndex cell = FocusedCell(); cell != -1) {
        CardMouseDown(cell, Qt::LeftButton);
    }
    return true;
}

void TForm1::announceCell(CellIndex cell, const QString& more)
{
    // A screen reader is told of a cell's new name only as a change of the
    // focused object's name, which the toolkit's bridge sends in a form the
    // reader cannot read: the new name is said instead.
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
    SalutTimer->stop();
    ShellTimer->stop();
    PaintBox1->hide();
    // A new game also ends a banner still blinking, so that its frames and
    // the fireworks after it cannot run over the fresh deal.
    Timer1->stop();
    Victory.Reset();
    m_lastBannerFrameShown = false;
    Banner->SetLines(TBanner::Lines::None);
    SetNotification(Banner, {}, {});
    Help->menuAction()->setEnabled(true);
    Model.NewGame();
    for (CellIndex i = 0; i < CellCount; ++i) {
        Board[i]->SetSelected(false);
        Board[i]->SetCode(Model.Code(i));
        Board[i]->MoveTo(Model.Position(i));
    }
    Cancel_Move->setEnabled(Model.UndoAvailable());
    return true;
}

void TForm1::Cancel_MoveClick()
{
    if (Model.CheckInProgress())
        return;
    const LastMoveRecord move = Model.LastMove();
    Model.Undo();
    Board[move.SourceCell]->MoveTo(Model.Position(move.SourceCell));
    Board[move.TargetCell]->SetCode(Model.Code(move.TargetCell));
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
        Board[hint.GridCell]->SetCode(Model.Code(hint.GridCell));
        const CellIndex hand = HomeCellOf(hint.Card);
        Board[hand]->SetCode(Model.Code(hand));
    }
    // A focus on a hand card the deal placed would be on nothing: it goes
    // where the first key would take it.
    if (const CellIndex cell = FocusedCell(); cell != -1 && Board[cell]->ShowsNothing()) {
        Board[MoveFocus(-1, FocusMove::Next, handPresence())]->setFocus(Qt::OtherFocusReason);
        showFocusMark(m_focusMarkShown);
    }
    Announce(Announcer, QString::fromStdString(HintSentence(HintSets[set])));
}

// The placement check, as the player sees it: each clashing pair flashes in
// scan order while the window keeps being painted; a clean full grid starts
// the banner.

void TForm1::CheckPlacement(const PressResult& placement)
{
    for (const ConflictPair& pair : placement.Flashes) {
        FlashStepOn(*Board[pair.First]);
        FlashStepOn(*Board[pair.First]);
        FlashStepOn(*Board[pair.Second]);
        FlashStepOn(*Board[pair.Second]);
    }
    if (placement.Flashes.empty())
        CheckSolved();
    Model.EndCheck();
}

void TForm1::CheckSolved()
{
    if (!GridFull(Model.Grid()))
        return;
    KeepRunning(Timer1);
    Cancel_Move->setEnabled(Model.UndoAvailable());
}

// The celebration: the banner's frames, then shells and frames of fireworks.

void TForm1::Timer1Timer()
{
    const Celebration::BannerFrame frame = Victory.BannerTick();
    Banner->SetLines(frame.Yellow ? TBanner::Lines::Yellow : TBanner::Lines::Red);
    RepaintNow();
    SetNotification(Banner, BannerLine1, BannerLine2);
    if (frame.HandOver) {
        Timer1->stop();
        // The last frame stays until the window is next repainted, as
        // drawing on the screen would; the toolkit itself only copies back
        // what it keeps of an uncovered window, so it is told.
        m_lastBannerFrameShown = true;
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
        Help->menuAction()->setEnabled(false);
        PaintBox1->show();
        KeepRunning(ShellTimer);
        SetWait(ShellTimer, timing::FirstLaunchWait);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The menu bar keeps the keyboard once its menus close if nothing had it
    // before, as at the start of every game, and it would take Escape for
    // itself. Outside its menus, the keys are the board's, as they are with
    // the focus anywhere else.
    if (watched == MainMenu1 && event->type() == QEvent::KeyPress && !MainMenu1->activeAction()) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
        case Qt::Key_Control:
            break;
        default:
            MainMenu1->clearFocus();
            QCoreApplication::sendEvent(this, key);
            return true;
        }
    }
    // Seen before the toolkit handles the exposure, so that it paints the
    // banner gone instead of copying back the frame.
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (m_lastBannerFrameShown)
            Banner->SetLines(TBanner::Lines::None);
        m_lastBannerFrameShown = false;
    }
    if (event->type() == QEvent::ChildAdded && watched == Client()) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child != Banner && child != PaintBox1)
            raiseCelebration();
    }
    return TForm::eventFilter(watched, event);
}

void TForm1::raiseCelebration()
{
    Banner->raise();
    PaintBox1->raise();
}

void TForm1::ShellTimerTimer()
{
    const int wait = Victory.ShellTick();
    KeepRunning(SalutTimer);
    SetWait(ShellTimer, wait);
}

void TForm1::SalutTimerTimer()
{
    const std::vector<int>& colours = Victory.PickSparkColours();
    PaintBox1->DrawFrame(Victory.Particles(), colours);
    Victory.Step();
}

void TForm1::AuthorsClick()
{
    ShowAboutDialog(QRect(Left(), Top(), Width(), Height()), AboutTitleColour);
}

void TForm1::screenRatioChanged(qreal ratio)
{
    ImageList1.Reload(ratio);
    for (TCard* card : Board)
        card->SetCode(card->Code());
    if (!Image1->Picture().isNull())
        Image1->SetPicture(LoadPicture(QStringLiteral(":/art/rules.png"), ratio)
                               .convertToFormat(QImage::Format_RGB32));
}
