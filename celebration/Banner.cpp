// SPDX-License-Identifier: MIT
// The victory banner: nine frames blinking yellow and red over the emptied
// hand, then the hand-over to the fireworks.
#include "app/Unit1.h"

namespace
{
constexpr int BannerFrames = 9;
constexpr int ShellLaunchNow = 1; // ms before the first launch
const QPoint Line1At(3, 5);
const QPoint Line2At(35, 30);
} // namespace

void TForm1::Timer1Timer()
{
    RepaintNow();
    TCanvas& canvas = Canvas();
    canvas.Font.Color = (BlinkCounter % 2 == 0) ? clYellow : clRed;
    canvas.Font.Name = QStringLiteral("Times New Roman");
    canvas.Font.Size = 18;
    canvas.Brush.Color = clGreen;
    canvas.TextOut(Line1At.x(), Line1At.y(), BannerLine1);
    canvas.TextOut(Line2At.x(), Line2At.y(), BannerLine2);
    ++BlinkCounter;
    if (BlinkCounter >= BannerFrames) {
        Timer1->SetEnabled(false);
        BlinkCounter = 0;
        Help->SetEnabled(false);
        PaintBox1->SetVisible(true);
        ShellTimer->SetEnabled(true);
        ShellTimer->SetInterval(ShellLaunchNow);
    }
}
