// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <vector>

// The About dialog's title: two lines drawn letter by letter, each letter of
// the first line in a colour of its own and the second line's letters in the
// colours of the first line's above them. Each frame is drawn over the last,
// so the soft edges a letter leaves outside its box blend into what was
// there. A frame stays until the window system next has the area repainted
// (the window shown, or the area uncovered); the area then shows the box's
// plain green until the next frame, as drawing straight on the screen would.
// The box takes its own mouse movements, like any control. It is a label
// whose text is never drawn, so that assistive technologies read the title
// as text; Tab reaches it, and so it has the focus as the dialog opens.
class TTitle : public QLabel
{
    Q_OBJECT

public:
    TTitle(QWidget* parent, const QRect& bounds);

    // The next frame: colours holds one colour per letter of line1.
    void ShowFrame(const QString& line1, const QString& line2, std::vector<QColor> colours);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the frames so far have left, at the screen's density.
    QImage m_picture;
    QPointer<QObject> m_watchedWindow;
    void wipe(const QRegion& area);
};
