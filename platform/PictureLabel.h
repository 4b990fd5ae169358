// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label showing its picture from its top-left corner with the picture's
// pixels one to one on the device's, from the device pixel its corner falls
// on, at any ratio: Qt's own label draws it scaled by a ratio kept in
// 65536ths, and below 1 not at all, which cuts it.
class TPictureLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
