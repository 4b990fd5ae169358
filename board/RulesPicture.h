// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// The rules of the game as a picture drawn from its top-left corner at its
// natural size; a click on it (a left press and release both on it) is
// reported. While shown, it takes the window's keys: Escape, Space, Return
// and Enter put it away, and the keys that would move the board's focus do
// nothing. Assistive technologies read it as a graphic with the widget's
// own name and description, whose action is that click.
class TRulesPicture : public QWidget
{
    Q_OBJECT

public:
    // Hidden, at its place in parent until first shown.
    explicit TRulesPicture(QWidget* parent = nullptr);
    // Shows the rules over the whole of area, above what it holds.
    void Cover(QWidget* area);
    // Draws the rules again for a screen of the ratio, once they were shown.
    void Redraw(qreal ratio);

    const QImage& Picture() const { return m_picture; }
    void SetPicture(const QImage& picture);

signals:
    void clicked();
    // Put away by a key; clicked() has been told first.
    void dismissedByKey();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage m_picture;
    bool m_pressedInside = false;
    void updateOpaque();
};
