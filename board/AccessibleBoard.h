// SPDX-License-Identifier: MIT
#pragma once

// Puts in place what assistive technologies are told about the board's own
// widgets, the cells and the rules picture; called once, before any of them
// exists, as an interface once made for an object stays.
void InstallBoardAccessibility();
