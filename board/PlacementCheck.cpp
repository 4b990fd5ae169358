// SPDX-License-Identifier: MIT
#include "board/PlacementCheck.h"

#include "board/Card.h"
#include "core/Layout.h"
#include "core/Sleep.h"
#include "platform/Application.h"

void InvertCell(TCanvas& canvas)
{
    const TCopyMode saved = canvas.CopyMode;
    canvas.CopyMode = TCopyMode::cmDstInvert;
    canvas.CopyRect(canvas.ClipRect(), canvas, canvas.ClipRect());
    canvas.CopyMode = saved;
}

void FlashStepOn(TCard& card)
{
    InvertCell(card.PictureCanvas());
    Application->ProcessMessages();
    Application->WaitForScreen();
    Sleep(timing::FlashStep);
}
