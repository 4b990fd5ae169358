// SPDX-License-Identifier: MIT
#include "board/Board.h"

#include "board/AccessibleBoard.h"
#include "board/Announcer.h"
#include "board/Card.h"
#include "board/FlashSequence.h"
#include "board/KeyboardPlay.h"
#include "core/Random.h"
#include "platform/ScreenRatio.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

static MouseButton modelButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton    ? MouseButton::Left
           : button == Qt::RightButton ? MouseButton::Right
                                       : MouseButton::Middle;
}

TBoard::TBoard(QWidget* parent, CardSheet cards) : QWidget(parent), m_strip(std::move(cards))
{
    setObjectName(QStringLiteral("board"));
    // Before any cell can be asked for its interface.
    InstallBoardAccessibility();
    setFixedSize(layout::ClientWidth, layout::ClientHeight);
    // The board has the keyboard from the start, with no cell marked, so
    // that leaving the menus gives it back here. A click on the green
    // leaves the focus where it is.
    setFocus(Qt::OtherFocusReason);
    m_strip.Load(DeviceRatio(this));
    connect(new TScreenRatio(this, m_strip.ScreenRatio()), &TScreenRatio::changed, this,
            &TBoard::screenRatioChanged);
    Randomize();
    for (CellIndex i = 0; i < CellCount; ++i) {
        TCard* card = new TCard(i, m_strip, this);
        card->setObjectName(QStringLiteral("cell%1").arg(i));
        m_cells[i] = card;
        connect(card, &TCard::pressed, this, &TBoard::cardPressed);
        connect(card, &TCard::hovered, this, &TBoard::CardMouseMove);
        connect(card, &TCard::codeShown, this, [this] {
            if (!m_dealing)
                paintNow();
        });
        connect(card, &TCard::pictureMissing, this, [this] {
            m_broken = true;
            emit picturesMissing();
        });
        card->show();
    }
    m_flashes = new TFlashSequence(this);
    m_flashes->setObjectName(QStringLiteral("Flashes"));
    connect(m_flashes, &TFlashSequence::finished, this, &TBoard::checkFinished);
    m_announcer = new TAnnouncer(this);
    m_announcer->setObjectName(QStringLiteral("Announcer"));
    // The focus mark lies above every cell.
    m_keys = new TKeyboardPlay(m_cells, m_model, this);
    connect(m_keys, &TKeyboardPlay::selectionDropped, this, &TBoard::dropSelection);
    connect(m_keys, &TKeyboardPlay::cellPlayed, this,
            [this](CellIndex cell) { CardMouseDown(cell, Qt::LeftButton); });
}

void TBoard::ShowGame()
{
    paintOnceAfter([this] {
        for (CellIndex i = 0; i < CellCount; ++i)
            showCell(i);
    });
}

void TBoard::paintOnceAfter(const std::function<void()>& change)
{
    {
        const QScopedValueRollback dealing(m_dealing, true);
        change();
    }
    paintNow();
}

void TBoard::Say(const QString& text)
{
    m_announcer->Say(text);
}

bool TBoard::Accepting() const
{
    return !m_flashes->Running();
}

CellIndex TBoard::FocusedCell() const
{
    return m_keys->FocusedCell();
}

bool TBoard::FocusMarkShown() const
{
    return m_keys->MarkShown();
}

QRect TBoard::FocusMarkArea() const
{
    return m_keys->MarkArea();
}

bool TBoard::PlayKey(const QKeyEvent& event)
{
    return m_keys->PlayKey(event, Accepting());
}

void TBoard::keyPressEvent(QKeyEvent* event)
{
    if (!PlayKey(*event))
        QWidget::keyPressEvent(event);
}

bool TBoard::focusNextPrevChild(bool next)
{
    if (Accepting())
        m_keys->Move(next ? FocusMove::Next : FocusMove::Previous);
    return true;
}

void TBoard::ShowFocusMark()
{
    m_keys->ShowMark(true);
}

void TBoard::paintNow()
{
    // A board not shown yet has nothing on the screen to repaint.
    if (isVisible())
        repaint();
}

void TBoard::showCell(CellIndex cell)
{
    m_cells[cell]->SetSelected(cell == m_model.SelectedCell());
    m_cells[cell]->SetCode(m_model.Code(cell));
    m_cells[cell]->MoveTo(m_model.Position(cell));
}

void TBoard::showSelection()
{
    for (TCard* card : m_cells)
        card->SetSelected(card->Cell == m_model.SelectedCell());
}

void TBoard::setUndoAvailable()
{
    emit undoAvailableChanged(m_model.UndoAvailable());
}

// The player's moves: the model decides, the board shows what it decided,
// one synchronous repaint per changed picture, in the model's order.
void TBoard::CardMouseDown(CellIndex cell, Qt::MouseButton button)
{
    if (!Accepting())
        return;
    const CellIndex wasSelected = m_model.SelectedCell();
    const PressResult press = m_model.Press(cell, modelButton(button));
    showSelection();
    if (press.What == PressResult::Dropped)
        m_announcer->SayCell(*m_cells[wasSelected]);
    if (press.What == PressResult::Ignored || press.What == PressResult::Dropped)
        return;
    setUndoAvailable();
    if (press.What == PressResult::Selected) {
        emit pointerChanged(Qt::DragMoveCursor);
        m_announcer->SayCell(*m_cells[m_model.SelectedCell()]);
    }
    if (press.What != PressResult::Placed)
        return;
    showCell(press.Target);
    showCell(press.Source);
    // Said once the check is over, with what it found.
    m_checkSentence = m_cells[press.Target]->AccessibleName() + QStringLiteral(". ") +
                      QString::fromStdString(CheckSentence(press.Flashes, m_model.Grid()));
    checkPlacement(press);
}

void TBoard::cardPressed(CellIndex cell, Qt::MouseButton button)
{
    // A press turned away during the check leaves the focus too.
    if (Accepting())
        m_keys->FocusPressed(cell);
    CardMouseDown(cell, button);
}

void TBoard::dropSelection()
{
    if (const CellIndex selected = m_model.SelectedCell(); m_model.DropSelection()) {
        showSelection();
        m_announcer->SayCell(*m_cells[selected]);
    }
}

void TBoard::CardMouseMove(CellIndex cell)
{
    if (IsGridCell(cell) && m_model.Code(cell) == EmptySlot)
        emit pointerChanged(Qt::PointingHandCursor);
}

void TBoard::NewGame()
{
    paintOnceAfter([this] { deal(); });
    m_announcer->Say(QString::fromUtf8(NewGameSentence));
}

void TBoard::deal()
{
    stopCheck();
    emit dealt();
    m_model.NewGame();
    for (CellIndex i = 0; i < CellCount; ++i)
        showCell(i);
    setUndoAvailable();
}

void TBoard::Undo()
{
    stopCheck();
    const LastMoveRecord move = m_model.LastMove();
    m_model.Undo();
    showCell(move.SourceCell);
    showCell(move.TargetCell);
    setUndoAvailable();
    m_announcer->Say(
        QString::fromStdString(UndoSentence(m_model.Code(move.SourceCell), move.TargetCell)));
}

void TBoard::HintedDeal()
{
    int set = 0;
    paintOnceAfter([this, &set] {
        deal();
        set = Random(HintSetCount);
        m_model.HintedDeal(set);
        for (const Hint& hint : HintSets[set]) {
            showCell(hint.GridCell);
            showCell(HomeCellOf(hint.Card));
        }
    });
    m_keys->FocusAfterDeal();
    m_announcer->Say(QString::fromStdString(HintSentence(HintSets[set])));
}

// The placement check: each clashing pair flashes in scan order on a timer.
void TBoard::checkPlacement(const PressResult& placement)
{
    m_then = placement.Then;
    if (placement.Solved)
        emit solved();
    if (placement.Flashes.empty())
        checkFinished();
    else
        // With nothing to follow, input in the last step's pause is played.
        m_flashes->Start(placement.Flashes, {m_cells.begin(), m_cells.end()},
                         placement.Then == PressResult::Nothing);
}

void TBoard::stopCheck()
{
    // A command given while the pairs flash is the player's answer to them:
    // the check ends here, and its count is not answered.
    m_flashes->Stop();
    m_then = PressResult::Nothing;
    m_checkSentence.clear();
}

void TBoard::checkFinished()
{
    m_announcer->Say(std::exchange(m_checkSentence, {}));
    if (const PressResult::Answer then = std::exchange(m_then, PressResult::Nothing);
        then != PressResult::Nothing)
        emit answered(then);
}

void TBoard::screenRatioChanged(qreal ratio)
{
    m_strip.Load(ratio);
    paintOnceAfter([this] {
        for (TCard* card : m_cells)
            card->SetCode(card->Code());
    });
}

void TBoard::Hold()
{
    m_flashes->Hold();
}

void TBoard::Release()
{
    m_flashes->Release();
}
