// SPDX-License-Identifier: MIT
#include "celebration/Banner.h"

#include "core/Layout.h"

void DrawBanner(TCanvas& canvas, bool yellow)
{
    canvas.Font.Color = yellow ? clYellow : clRed;
    canvas.Font.Name = QStringLiteral("Times New Roman");
    canvas.Font.Size = layout::BannerPointSize;
    canvas.Brush.Color = clGreen;
    canvas.TextOut(layout::BannerLine1At.X, layout::BannerLine1At.Y, BannerLine1);
    canvas.TextOut(layout::BannerLine2At.X, layout::BannerLine2At.Y, BannerLine2);
}
