// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon: every drawn size up to the largest a desktop shows a
// window's own icon at, at the screen's density, so that the desktop picks
// a sharp one instead of stretching the smallest.
QIcon ProgramIcon();
