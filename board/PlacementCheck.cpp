// SPDX-License-Identifier: MIT
#include "board/PlacementCheck.h"

#include "board/Card.h"
#include "core/Layout.h"
#include "core/Sleep.h"
#include "platform/Application.h"

// Blocks its caller throughout; messages are processed before the sleep, so the change shows
// during the pause.
void FlashStepOn(TCard& card)
{
    card.InvertPicture();
    Application->ProcessMessages();
    Application->WaitForScreen();
    Sleep(timing::FlashStep);
}
