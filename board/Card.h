// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"
#include "core/CardNames.h"

#include <QImage>
#include <QWidget>

class TCardStrip;

// One cell of the board: shows the picture of a card code from the card
// strip and knows which cell it is; its presses and movements go out as
// signals. A picture-less cell draws nothing and lets what lies beneath show
// through, yet takes the mouse in its rectangle. Assistive technologies read
// it as a button named by what it shows, whose action is a left press.
class TCard : public QWidget
{
    Q_OBJECT

public:
    // Starts blank; strip: where the pictures come from.
    TCard(CellIndex cell, const TCardStrip& strip, QWidget* parent = nullptr);

    const CellIndex Cell;

    // Shows the picture of code, and says so.
    void SetCode(CardCode code);
    CardCode Code() const { return m_code; }
    CellPosition Position() const { return {x(), y()}; }
    // Moving never raises the cell above its siblings.
    void MoveTo(int left, int top);
    void MoveTo(CellPosition at) { MoveTo(at.Left, at.Top); }
    // Whether this is the hand card picked up for the next placement. Nothing
    // on the screen shows it but the pointer; it is told to assistive
    // technologies.
    void SetSelected(bool selected);
    bool Selected() const { return m_selected; }

    // The picture shown; null for a cell that shows nothing.
    const QImage& Picture() const { return m_picture; }
    // Whether the picture is shown with every pixel complemented, as the
    // placement check flashes it. The cell keeps it across new pictures, so
    // a picture drawn again for another screen keeps the check's look.
    void SetInverted(bool inverted);
    bool Inverted() const { return m_inverted; }

    // What the cell shows, in words.
    QString AccessibleName() const;
    // Whether the cell shows nothing a player could take: no picture, or a
    // hand card placed away.
    bool ShowsNothing() const;
    // A hand cell showing its card can be picked up.
    bool Selectable() const;

signals:
    void pressed(CellIndex cell, Qt::MouseButton button);
    void hovered(CellIndex cell);
    // SetCode gave the cell a new code, whose picture is to be on the screen
    // before the caller goes on.
    void codeShown(CellIndex cell);
    // The card strip has no picture for a code; the cell shows what it
    // showed before.
    void pictureMissing(CellIndex cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The focus is drawn by the window's mark, not by the cell.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    const TCardStrip& m_strip;
    QImage m_picture;
    CardCode m_code = Blank;
    bool m_selected = false;
    bool m_inverted = false;
    bool m_hidden = false; // as last told to assistive technologies
    CellView view() const;
    void setPicture(const QImage& picture);
    // Tells assistive technologies what the cell shows now; selectionChanged:
    // the selection is news too.
    void describe(bool selectionChanged = false);
};
