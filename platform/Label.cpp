// SPDX-License-Identifier: MIT
#include "platform/Label.h"

#include "platform/Types.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

// A Qt label whose setters keep its alignment, colours and height in step with its settings. Both
// alignment settings are merged into one Qt value, and changes to text, wrapping or font end by
// fitting the height again when automatic sizing is on. Colours go through the palette, while
// hints and mouse movements are handled as events arrive.
TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Movements with no button held are reported too, and they stop here
    // rather than reaching the parent's own handler.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(false);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    applyAlignment();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    fitHeight();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    applyAlignment();
}

void TLabel::SetLayout(TTextLayout layout)
{
    m_layout = layout;
    applyAlignment();
}

void TLabel::applyAlignment()
{
    Qt::Alignment a;
    switch (m_alignment) {
    case TAlignment::taLeftJustify:
        a = Qt::AlignLeft;
        break;
    case TAlignment::taRightJustify:
        a = Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        a = Qt::AlignHCenter;
        break;
    }
    switch (m_layout) {
    case TTextLayout::tlTop:
        a |= Qt::AlignTop;
        break;
    case TTextLayout::tlCenter:
        a |= Qt::AlignVCenter;
        break;
    case TTextLayout::tlBottom:
        a |= Qt::AlignBottom;
        break;
    }
    // Qt takes both directions in one value, so a change to either builds the pair anew:
    // taRightJustify with tlBottom gives AlignRight | AlignBottom.
    setAlignment(a);
}

void TLabel::SetWordWrap(bool on)
{
    setWordWrap(on);
    fitHeight();
}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    fitHeight();
}

// Only the height changes; wrapped text is measured at the width the label has now, so a width set
// later takes effect at the next fit.
void TLabel::fitHeight()
{
    if (!m_autoSize)
        return;
    const int h = wordWrap() ? heightForWidth(width()) : sizeHint().height();
    // With no usable height, zero or negative, the label keeps its size.
    if (h > 0)
        resize(width(), h);
}

void TLabel::SetFont(const QString& name, int pixelHeight, bool bold)
{
    QFont f(name);
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    setFont(f);
    fitHeight();
}

void TLabel::SetFontColor(TColor colour)
{
    m_fontColour = colour;
    // Starting from the current palette keeps the background that SetColor may have set.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    setPalette(pal);
}

void TLabel::SetColor(TColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    setPalette(pal);
    // Without this the new colour would not be painted, as the constructor turned filling off.
    setAutoFillBackground(true);
}

bool TLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_showHint && !m_hint.isEmpty())
            QToolTip::showText(help->globalPos(), m_hint, this);
        else
            QToolTip::hideText();
        // Handled whether or not a hint is shown, so QLabel's own tooltip handling never runs.
        return true;
    }
    return QLabel::event(event);
}

void TLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    }
}
