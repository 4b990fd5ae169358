// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

namespace art
{

// The application icon: the four suits, one in each quarter of a 32-unit
// square. Both the SVG text and the pictures come from one list of parts.
QString IconSvg();

// The icon at size by size pixels. At 32 it is drawn without smoothing in the
// basic colours; other sizes are smoothed.
QImage DrawIcon(int size);

// The sizes drawn at build time and built into the program, and each one's
// picture under :/art/.
inline constexpr int BuiltInIconSizes[] = {16, 32, 48, 64, 128, 256};
QString IconName(int size);

} // namespace art
