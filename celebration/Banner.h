// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

inline const QString BannerLine1 = QStringLiteral("ПАСЬЯНС РАЗЛОЖЕН");
inline const QString BannerLine2 = QStringLiteral("ПОЗДРАВЛЯЕМ !!!");

// The victory banner over the top of the window: nothing, or its two lines
// in yellow or in red, each on a box of the window's green. It lets the
// mouse through to the cards beneath.
class TBanner : public QWidget
{
    Q_OBJECT

public:
    enum class Lines { None, Yellow, Red };

    explicit TBanner(QWidget* parent);

    // Has the banner repainted if what it shows changes.
    void SetLines(Lines lines);
    Lines Shown() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    Lines m_lines = Lines::None;
    // Each line's box, in the parent's coordinates.
    QRect lineBox(const QString& text, QPoint at) const;
};
