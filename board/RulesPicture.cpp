// SPDX-License-Identifier: MIT
#include "board/RulesPicture.h"

#include "core/CardNames.h"
#include "core/Layout.h"
#include "platform/Accessibility.h"
#include "platform/ScreenRatio.h"
#include "platform/Types.h"
#include "resources/Drawn.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

TRulesPicture::TRulesPicture(QWidget* parent) : QWidget(parent)
{
    setGeometry(ToQRect(layout::RulesPictureInPanel));
    hide();
    setAccessibleName(QString::fromUtf8(RulesName));
    setAccessibleDescription(QString::fromUtf8(RulesText));
    // Drawn again for a screen of another ratio, once they were shown.
    connect(new TScreenRatio(this, DeviceRatio(this)), &TScreenRatio::changed, this,
            &TRulesPicture::Redraw);
}

static QImage rules(qreal ratio)
{
    return art::Picture(art::Art::Rules, ratio).Image();
}

void TRulesPicture::Redraw(qreal ratio)
{
    if (!m_picture.isNull())
        SetPicture(rules(ratio));
}

void TRulesPicture::Cover(QWidget* area)
{
    // Read when first asked for: decoding it is most of the start-up time.
    if (m_picture.isNull())
        SetPicture(rules(DeviceRatio(area)));
    setParent(area);
    setGeometry(area->rect());
    show();
}

void TRulesPicture::SetPicture(const QImage& picture)
{
    m_picture = picture;
    updateOpaque();
    update();
}

void TRulesPicture::updateOpaque()
{
    // An opaque picture covering the whole widget hides what lies beneath,
    // so Qt need not paint that first.
    const QSize drawn = m_picture.deviceIndependentSize().toSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel() &&
                                              drawn.width() >= width() &&
                                              drawn.height() >= height());
}

void TRulesPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

void TRulesPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    art::DrawPicture(p, m_picture);
}

void TRulesPicture::mousePressEvent(QMouseEvent* event)
{
    // Every press is the picture's: none reaches what lies beneath.
    if (event->button() == Qt::LeftButton)
        m_pressedInside = true;
}

void TRulesPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressedInside)
        return;
    m_pressedInside = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TRulesPicture::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keys are taken before they reach the widget with the focus, which
    // stays where it was, and so does what a screen reader last said of it.
    qApp->installEventFilter(this);
}

void TRulesPicture::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool TRulesPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Only the keys of this window, and not the menu bar's, whose menus
    // stay usable over the rules.
    const auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != window() || qobject_cast<const QMenuBar*>(receiver))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        emit dismissedByKey();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}
