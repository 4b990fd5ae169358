// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// The device pixel ratio a widget is shown at, exactly: QWidget's own is kept
// in 65536ths, which at a ratio such as 1.1 rounds a point half way into a
// pixel to the pixel before the one Qt repaints and shows.
qreal DeviceRatio(const QWidget* widget);

// Tells when a widget comes to be shown at another device pixel ratio than
// its pictures were drawn for: its window first shown, or moved, on a screen
// of another ratio.
class TScreenRatio : public QObject
{
    Q_OBJECT

public:
    // ratio: the one the widget's pictures are drawn at now.
    TScreenRatio(QWidget* widget, qreal ratio);

signals:
    void changed(qreal ratio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    qreal m_ratio;
};
