// SPDX-License-Identifier: MIT
// The fireworks: every particle drawn once a frame.
#include "celebration/Fireworks.h"

#include "platform/ScreenRatio.h"
#include "resources/Drawn.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

QRect DrawParticles(TParticlePainter& painter, QImage& image, const TParticleSystem& system,
                    const std::vector<int>& sparkColours)
{
    std::vector<TDisc>& discs = painter.Discs;
    discs.clear();
    discs.reserve(system.Sparks.size() + system.Shells.size());
    const auto disc = [](const TBaseParticle& p, Colour colour) {
        // The sums are formed before the fraction is dropped; the conversion
        // drops it toward zero, as truncating does.
        return TDisc{static_cast<int>(p.X), static_cast<int>(p.Y), static_cast<int>(p.X + p.Size),
                     static_cast<int>(p.Y + p.Size), colour.Argb()};
    };
    for (std::size_t i = 0; i < system.Sparks.size(); ++i)
        discs.push_back(
            disc(system.Sparks[i], SparkColours[static_cast<std::size_t>(sparkColours[i])]));
    for (std::size_t i = 0; i < system.Shells.size(); ++i)
        discs.push_back(disc(system.Shells[i], ShellColours[i % ShellColours.size()]));
    return painter.Paint(image, palette::Green.Argb(), discs);
}

TFireworks::TFireworks(QWidget* parent, const QRect& bounds) : QWidget(parent)
{
    setGeometry(bounds);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFireworks::DrawFrame(const TParticleSystem& system, const std::vector<int>& sparkColours)
{
    const qreal ratio = DeviceRatio(this);
    if (m_frame.isNull() || m_frame.devicePixelRatio() != ratio) {
        // Without alpha, so that the window copies it rather than blends it;
        // at a fractional ratio as many pixels as the widget covers at most.
        m_frame = QImage(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
        m_frame.setDevicePixelRatio(ratio);
        DrawParticles(m_painter, m_frame, system, sparkColours);
        // From now on nothing beneath shows through, and Qt leaves
        // out whatever lies there.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
        return;
    }
    const QRect changed = DrawParticles(m_painter, m_frame, system, sparkColours);
    if (!changed.isEmpty())
        update(changed);
}

void TFireworks::paintEvent(QPaintEvent* event)
{
    if (m_frame.isNull())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = m_frame.devicePixelRatio();
    if (ratio != qRound(ratio)) {
        // Parts at a fractional ratio would not meet on whole pixels; the
        // whole frame is laid on the device's pixels one to one, within
        // what is asked for where Qt has it on the device.
        art::ScaleExactly(p);
        p.setClipRegion(event->region());
        art::DrawPicture(p, m_frame);
        return;
    }
    // Only the parts asked for, not the whole frame.
    for (const QRect& r : event->region())
        p.drawImage(
            r, m_frame,
            QRect(QPointF(r.topLeft() * ratio).toPoint(), QSizeF(r.size() * ratio).toSize()));
}

void TFireworks::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_frame = QImage();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}
