// SPDX-License-Identifier: MIT
#include "celebration/Banner.h"

#include "core/Layout.h"
#include "resources/QtPalette.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace
{

// Shows two fixed lines of text in yellow or red, placed by layout positions in the parent's
// coordinates. SetLines stores the state, sizes the widget while its geometry is still empty, and
// requests a repaint; paintEvent draws from that state with the same lineBox.
QPoint toPoint(Spot p)
{
    return QPoint(p.X, p.Y);
}

} // namespace

TBanner::TBanner(QWidget* parent) : QWidget(parent), m_font(QStringLiteral("Times New Roman"))
{
    m_font.setPointSize(layout::BannerPointSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room until the first frame: measuring the lines loads the font,
    // which start-up need not pay for.
    setGeometry(QRect());
}

QRect TBanner::lineBox(const QString& text, QPoint at) const
{
    const QFontMetrics fm(m_font, this);
    return QRect(at, QSize(fm.horizontalAdvance(text), fm.height()));
}

void TBanner::SetLines(Lines lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    if (lines != Lines::None && geometry().isEmpty()) {
        // Just big enough for both lines.
        setGeometry(lineBox(BannerLine1, toPoint(layout::BannerLine1At)) |
                    lineBox(BannerLine2, toPoint(layout::BannerLine2At)));
    }
    update();
}

void TBanner::paintEvent(QPaintEvent*)
{
    if (m_lines == Lines::None)
        return;
    QPainter p(this);
    p.translate(-pos());
    p.setFont(m_font);
    const QFontMetrics fm(m_font, this);
    const QColor text = ToQColor(m_lines == Lines::Yellow ? palette::Yellow : palette::Red);
    for (const auto& [line, at] : {std::pair{BannerLine1, toPoint(layout::BannerLine1At)},
                                   std::pair{BannerLine2, toPoint(layout::BannerLine2At)}}) {
        p.fillRect(lineBox(line, at), ToQColor(palette::Green));
        p.setPen(text);
        p.drawText(at + QPoint(0, fm.ascent()), line);
    }
}
