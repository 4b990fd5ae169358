// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

class QWidget;

// The frame the window manager puts round a top-level window. X window
// managers tell a window its frame only once it is mapped, unless asked
// beforehand; asking lets the window be placed by its outer size where it
// first appears, instead of jumping there after. The frame is asked for as
// soon as the window's native window exists.
class TWindowFrame : public QObject
{
    Q_OBJECT

public:
    // Follows window, which owns this.
    explicit TWindowFrame(QWidget* window);
    ~TWindowFrame() override;

    // Before the window is first mapped: has its native window made and
    // waits for the window manager to say what frame it will add. Returns
    // at once once mapped, after the answer, or with no window manager
    // that answers.
    void Expect();
    // The frame: as placed, or else as promised (none unless expected).
    QMargins Margins() const;
    // Puts the frame's top-left corner at p.
    void MoveTo(QPoint p);
    // Nothing is left to put right: no frame was promised, or the one drawn
    // is known and the window kept where the promised one put it. The window
    // is moved for a frame other than the promised one at its next move,
    // activation or repaint after Qt knows that frame.
    bool Placed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Asked { Not, Pending, Done };
    QWidget* m_window;
    Asked m_asked = Asked::Not;
    unsigned m_askedFor = 0; // the native window the request was sent for
    QMargins m_planned;
    bool m_settled = false;
    void request();
    void stopListening();
    // Once mapped, makes up for a frame other than the one promised.
    void settle();
};
