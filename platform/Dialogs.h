// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr int IDOK = 1;

// A modal message box owned by owner: the text, the caption, an error icon
// when flags ask for it, one OK button.
int MessageBoxA(QWidget* owner, const QString& text, const QString& caption, unsigned flags);
// The simple message dialog: no icon, the application title as caption, OK.
void ShowMessage(const QString& text);
