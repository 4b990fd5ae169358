// SPDX-License-Identifier: MIT
#pragma once

// Puts in place what assistive technologies are told about the board's own
// widgets, the cells and the rules picture; safe to call again. Each widget
// calls it before anything can ask for its accessible object.
void InstallBoardAccessibility();
