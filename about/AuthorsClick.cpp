// SPDX-License-Identifier: MIT
#include "about/Unit2.h"
#include "app/Unit1.h"
#include "platform/Application.h"

#include <memory>

void TForm1::AuthorsClick()
{
    auto owned = std::make_unique<TAboutForm>(Application);
    TAboutForm* dialog = owned.get();
    AboutForm = dialog;
    // Closed dialogs are only hidden; the application destroys them all at
    // its end.
    Application->Own(std::move(owned));
    // Over the middle of this window, in outer sizes, each half truncated on
    // its own; not kept on the screen.
    dialog->SetTop(Top() + Height() / 2 - dialog->Height() / 2);
    dialog->SetLeft(Left() + Width() / 2 - dialog->Width() / 2);
    dialog->ShowModal();
}
