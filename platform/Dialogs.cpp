// SPDX-License-Identifier: MIT
#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <QMessageBox>

// Shows modal one-button message boxes; exec returns only once the box is dismissed, so callers
// wait here.
int MessageBoxA(QWidget* owner, const QString& text, const QString& caption, unsigned flags)
{
    const QMessageBox::Icon icon =
        (flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.exec();
    // The same answer however the box was closed.
    return IDOK;
}

void ShowMessage(const QString& text)
{
    // Without an application object the box has no owner and an empty caption.
    QWidget* owner = Application ? Application->MainForm() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, Application ? Application->Title() : QString(), text,
                    QMessageBox::Ok, owner);
    box.exec();
}
