// SPDX-License-Identifier: MIT
#pragma once

// Returns once the window system has put on the screen what has been painted
// so far, so that a pause which follows shows the picture for all of its
// length.
void WaitForScreen();
