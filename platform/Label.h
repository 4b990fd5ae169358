// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QLabel>
#include <functional>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A text control. Its font height is the character height in pixels; it is
// transparent over its parent unless given a colour of its own. It takes the
// mouse movements over it, and shows its hint only while ShowHint is on.
class TLabel : public QLabel
{
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetAlignment(TAlignment alignment);
    void SetLayout(TTextLayout layout);
    void SetWordWrap(bool on);
    // With AutoSize the height follows the text at the control's width.
    void SetAutoSize(bool on);
    void SetFont(const QString& name, int pixelHeight, bool bold);
    void SetFontColor(TColor colour);
    TColor FontColor() const { return m_fontColour; }
    void SetColor(TColor colour);

    // The hint is also the control's description for assistive technologies.
    void SetHint(const QString& hint)
    {
        m_hint = hint;
        setAccessibleDescription(hint);
    }
    QString Hint() const { return m_hint; }
    void SetShowHint(bool on) { m_showHint = on; }
    bool ShowHint() const { return m_showHint; }

    std::function<void(TShiftState, int, int)> OnMouseMove;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TAlignment m_alignment = TAlignment::taLeftJustify;
    TTextLayout m_layout = TTextLayout::tlTop;
    bool m_autoSize = false;
    TColor m_fontColour = clBlack;
    QString m_hint;
    bool m_showHint = false;
    void applyAlignment();
    void fitHeight();
};
