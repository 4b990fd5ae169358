// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QWidget>
#include <functional>

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A plain container of one colour with up to two bevels round its edge: the
// outer one at the edge, then the border, then the inner one. A bevel of
// kind bvSpace takes its width without drawing anything.
class TPanel : public QWidget
{
public:
    explicit TPanel(QWidget* parent = nullptr);

    void SetColor(TColor colour);
    TColor Color() const { return m_colour; }
    void SetBevels(TBevelCut outer, TBevelCut inner, int bevelWidth = 1, int borderWidth = 0);

    // Movements over the panel's own surface; controls on it take their own.
    std::function<void(TShiftState, int, int)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TColor m_colour = clSilver;
    TBevelCut m_outer = TBevelCut::bvRaised;
    TBevelCut m_inner = TBevelCut::bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};
