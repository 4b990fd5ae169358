// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QWidget>
#include <functional>
#include <memory>

// A picture control. It holds its own copy of its picture and draws it at its
// natural size from its top-left corner; an empty picture draws nothing and
// lets what lies beneath show through, yet the control keeps taking the mouse
// in its rectangle. Siblings stack in the order they were given their parent:
// moving a control never raises it.
class TImage : public QWidget, public TAccessibleControl
{
public:
    explicit TImage(QWidget* parent = nullptr);

    bool AutoSize = false;
    // Fills the parent's client area, following it when it is resized.
    void SetAlignClient(bool on);

    // The control keeps its own copy; with AutoSize a picture of positive
    // size resizes the control to it.
    void SetPicture(const TBitmap& picture);
    const TBitmap& Picture() const { return m_picture; }
    // Drawing on the control's own picture; every change repaints the control.
    TCanvas& PictureCanvas();

    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetParent(QWidget* parent);
    // Whether the control shows once it has a parent; on by default.
    void SetVisible(bool visible);
    bool Visible() const { return m_visible; }

    std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;
    std::function<void(TShiftState, int, int)> OnMouseMove;
    std::function<void()> OnClick;

    // For assistive technologies: the control's role (a picture unless told
    // otherwise), whether it can be and is selected, and whether it lies
    // hidden beneath another control.
    void SetAccessibleRole(QAccessible::Role role) { m_role = role; }
    QAccessible::Role AccessibleRole() const override { return m_role; }
    // The widget's own name, unless the control works one out itself.
    QString AccessibleName() const override { return accessibleName(); }
    void SetAccessibleSelection(bool selectable, bool selected);
    bool AccessibleSelected() const { return m_selected; }
    void SetAccessibleHidden(bool hidden);
    bool AccessibleHidden() const { return m_hidden; }
    void AddAccessibleStates(QAccessible::State& state) const override;
    // Whether a click does anything; ClickLater makes one, a left press and
    // release on the control's middle, once control is back in the event
    // loop, so that a dialog the click opens does not run inside the request.
    bool Clickable() const override { return OnMouseDown || OnClick; }
    void ClickLater() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBitmap m_picture;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_alignClient = false;
    bool m_visible = true;
    bool m_pressedInside = false;
    QAccessible::Role m_role = QAccessible::Graphic;
    bool m_selectable = false;
    bool m_selected = false;
    bool m_hidden = false;
    void followParent();
    void updateOpaque();
};
