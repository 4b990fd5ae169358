// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <array>

// The sixteen basic colours. The card faces at their natural size use these
// alone, so they look the same on any display depth.
namespace art
{

inline constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xff808080,
    0xffc0c0c0, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

inline const QColor kBlack{0, 0, 0};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kOlive{128, 128, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kGray{128, 128, 128};
inline const QColor kSilver{192, 192, 192};
inline const QColor kRed{255, 0, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kAqua{0, 255, 255};
inline const QColor kWhite{255, 255, 255};

// Replaces every pixel of the rectangle by the nearest basic colour (alpha is
// kept), a guard against any stray in-between shade.
void quantise(QImage& image, const QRect& rect);

} // namespace art
