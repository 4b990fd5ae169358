// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class TCard;

// Says what the player's moves did, for a screen reader; shows nothing.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent);

    void Say(const QString& text);
    // A cell's name as it is now, and more after it.
    void SayCell(const TCard& cell, const QString& more = {});
};
