// SPDX-License-Identifier: MIT
#include "board/Announcer.h"

#include "board/Card.h"
#include "platform/Accessibility.h"

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    resize(0, 0);
    SetNotification(this, {}, {});
    show();
}

void TAnnouncer::Say(const QString& text)
{
    Announce(this, text);
}

void TAnnouncer::SayCell(const TCard& cell, const QString& more)
{
    // A screen reader is told of a cell's new name only as a change of the
    // focused object's name, which Qt's bridge sends in a form the reader
    // cannot read: the new name is said instead.
    Say(cell.AccessibleName() + QLatin1Char('.') + more);
}
