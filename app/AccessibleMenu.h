// SPDX-License-Identifier: MIT
#pragma once

class QAction;

// A menu command with a shortcut: assistive technologies read it named by
// its caption alone, with the shortcut as its key binding.
void ExposeMenuShortcut(QAction* action);
