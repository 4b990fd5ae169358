// SPDX-License-Identifier: MIT
#include "platform/Image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // Movements are reported with no button held too.
    setMouseTracking(true);
    InstallAccessibility();
}

void TImage::SetAlignClient(bool on)
{
    m_alignClient = on;
    followParent();
}

void TImage::followParent()
{
    if (m_alignClient && parentWidget())
        setGeometry(parentWidget()->rect());
}

bool TImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent();
    return QWidget::eventFilter(watched, event);
}

void TImage::SetParent(QWidget* parent)
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    setParent(parent);
    if (parent)
        parent->installEventFilter(this);
    followParent();
    // setParent hides a widget; keep what the control itself asked for.
    if (parent)
        setVisible(m_visible);
}

void TImage::SetVisible(bool visible)
{
    m_visible = visible;
    if (!parentWidget())
        return; // a control without a parent is not a window of its own
    setVisible(visible);
}

void TImage::SetPicture(const TBitmap& picture)
{
    m_picture = picture;
    m_canvas.reset();
    if (AutoSize && m_picture.Width() > 0 && m_picture.Height() > 0)
        resize(m_picture.Width(), m_picture.Height());
    updateOpaque();
    update();
}

void TImage::updateOpaque()
{
    // A picture that covers the whole control without transparency hides
    // whatever lies beneath, so the toolkit need not paint that first: a new
    // game's repaints then draw each pixel of the fanned hand once.
    const bool covers = !m_picture.Empty() && !m_picture.Image().hasAlphaChannel() &&
                        m_picture.Width() >= width() && m_picture.Height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

TCanvas& TImage::PictureCanvas()
{
    if (!m_canvas) {
        QImage& pixels = m_picture.Pixels();
        const QRect whole(0, 0, m_picture.Width(), m_picture.Height());
        m_canvas =
            std::make_unique<TCanvas>(&pixels, QPoint(0, 0), whole, [this](QRect) { update(); });
    }
    return *m_canvas;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.Empty())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_picture.Image());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    TMouseButton button;
    switch (event->button()) {
    case Qt::LeftButton:
        button = TMouseButton::mbLeft;
        break;
    case Qt::RightButton:
        button = TMouseButton::mbRight;
        break;
    case Qt::MiddleButton:
        button = TMouseButton::mbMiddle;
        break;
    default:
        return;
    }
    if (button == TMouseButton::mbLeft)
        m_pressedInside = true;
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and release both on the control.
    if (event->button() != Qt::LeftButton || !m_pressedInside)
        return;
    m_pressedInside = false;
    if (OnClick && rect().contains(event->position().toPoint()))
        OnClick();
}

void TImage::SetAccessibleSelection(bool selectable, bool selected)
{
    const bool changed = selected != m_selected;
    m_selectable = selectable;
    m_selected = selected;
    // Told only to an assistive technology that listens: telling makes the
    // toolkit build the control's accessible object.
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(this,
                               selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

void TImage::SetAccessibleHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, hidden ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void TImage::AddAccessibleStates(QAccessible::State& state) const
{
    if (m_hidden) {
        state.invisible = true;
        state.offscreen = true;
    }
    state.selectable = m_selectable;
    state.selected = m_selected;
}

void TImage::ClickLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            // What the mouse handlers do with a left click in the middle.
            if (OnMouseDown)
                OnMouseDown(TMouseButton::mbLeft, TShiftFlag::ssLeft, width() / 2, height() / 2);
            if (OnClick)
                OnClick();
        },
        Qt::QueuedConnection);
}
