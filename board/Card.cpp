// SPDX-License-Identifier: MIT
#include "board/Card.h"

#include "board/CardStrip.h"
#include "platform/Accessibility.h"
#include "resources/Drawn.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TCard::TCard(CellIndex cell, const TCardStrip& strip, QWidget* parent)
    : QWidget(parent), Cell(cell), m_strip(strip)
{
    // Movements are reported with no button held too.
    setMouseTracking(true);
    m_hidden = ShowsNothing();
}

void TCard::SetCode(CardCode code)
{
    if (code > EmptySlot) {
        setPicture(QImage());
    } else if (const QImage picture = m_strip.Picture(code); !picture.isNull()) {
        setPicture(picture);
    } else {
        // The code is taken as if the picture had been set.
        emit pictureMissing(Cell);
    }
    m_code = code;
    describe();
    emit codeShown(Cell);
}

void TCard::setPicture(const QImage& picture)
{
    m_picture = picture;
    if (!m_picture.isNull())
        resize(m_strip.CardSize());
    // A picture covering the whole cell hides whatever lies beneath, so Qt
    // need not paint that first: a new game's repaints then draw
    // each pixel of the fanned hand once. At a ratio such as 1.5 the picture
    // is a pixel short of the cell's edge, and what lies beneath shows there.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !m_picture.isNull() && m_picture.deviceIndependentSize() == QSizeF(size()));
    update();
}

void TCard::SetInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    m_inverted = inverted;
    update();
}

void TCard::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (!m_inverted) {
        art::DrawPicture(p, m_picture);
        return;
    }
    // A card's picture is a few tens of kilobytes, and only a flashing cell
    // is inverted: a copy per paint costs nothing worth keeping.
    QImage inverted = m_picture;
    inverted.invertPixels();
    art::DrawPicture(p, inverted);
}

void TCard::mousePressEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
    case Qt::RightButton:
    case Qt::MiddleButton:
        emit pressed(Cell, event->button());
        break;
    default:
        break;
    }
}

void TCard::mouseMoveEvent(QMouseEvent*)
{
    emit hovered(Cell);
}

void TCard::MoveTo(int left, int top)
{
    move(left, top);
    describe();
}

void TCard::SetSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    describe(true);
}

CellView TCard::view() const
{
    return {Cell, m_code, m_selected, IsHandCell(Cell) && !(Position() == HomePositions[Cell])};
}

QString TCard::AccessibleName() const
{
    return QString::fromStdString(CellName(view()));
}

bool TCard::ShowsNothing() const
{
    return ::ShowsNothing(view());
}

bool TCard::Selectable() const
{
    return IsHandCell(Cell) && !ShowsNothing();
}

void TCard::describe(bool selectionChanged)
{
    // Told only while an assistive technology listens: telling builds the
    // cell's accessible object, and the words, for nobody otherwise, at a
    // cost to every new game.
    const bool hidden = ShowsNothing();
    const bool hiddenChanged = hidden != m_hidden;
    m_hidden = hidden;
    if (!QAccessible::isActive())
        return;
    // The state first, so that a screen reader told of the new name reads
    // the new state with it.
    if (hiddenChanged) {
        QAccessibleEvent event(this, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        QAccessibleEvent event(this, m_selected ? QAccessible::SelectionAdd
                                                : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
    // Only a change is told: a new game moves every cell, and a screen reader
    // flooded with events drops what the game says with them.
    if (const QString name = AccessibleName(); name != accessibleName())
        setAccessibleName(name);
}
