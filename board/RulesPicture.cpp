// SPDX-License-Identifier: MIT
#include "board/RulesPicture.h"

#include "core/CardNames.h"
#include "core/Layout.h"
#include "platform/Accessibility.h"
#include "platform/Pictures.h"
#include "platform/ScreenRatio.h"
#include "platform/Types.h"
#include "resources/Drawn.h"

#include <QMouseEvent>
#include <QPainter>

TRulesPicture::TRulesPicture(QWidget* parent) : QWidget(parent)
{
    setGeometry(ToQRect(layout::RulesPictureInPanel));
    hide();
    setAccessibleName(QString::fromUtf8(RulesName));
    setAccessibleDescription(QString::fromUtf8(RulesText));
}

static QImage rules(qreal ratio)
{
    return LoadPicture(QStringLiteral(":/art/rules.png"), ratio)
        .convertToFormat(QImage::Format_RGB32);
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
    art::drawPicture(p, m_picture);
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

void TRulesPicture::ClickLater()
{
    // Only what a click could do: nothing while a modal dialog is up.
    if (!ReachableByClick(this))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ReachableByClick(this))
                emit clicked();
        },
        Qt::QueuedConnection);
}
