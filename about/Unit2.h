// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

#include <QString>
#include <cstdint>

class TApplication;
class TBufferedPaintBox;
class TImage;
class TLabel;
class TPanel;

// The About dialog: the emblem, the heading, the colour-cycling title, the
// program's version and the credit line.
class TAboutForm : public TForm
{
public:
    explicit TAboutForm(TApplication* owner);
    ~TAboutForm() override;

    TPanel* Panel1;
    TImage* Image1;
    TLabel* QuarnLabel;
    TBufferedPaintBox* PaintBox1;
    TLabel* LabelVer;
    TLabel* AuthorLabel;
    TTimer* Timer1;

    void FormCreate();
    void FormClose();
    void Timer1Timer();
    void PaintBox1Paint();
    void AuthorLabelMouseMove();
    void Panel1MouseMove();
};

// The newest dialog, or nullptr before the first or after the application
// has destroyed it.
extern TAboutForm* AboutForm;

// The title's two lines and its base colour, which runs on from dialog to
// dialog for the whole run.
extern QString TitleWord1;
extern QString TitleWord2;
extern std::int32_t TitleColour;

// The dialog's fixed layout.
namespace about
{
inline const QString Caption = QStringLiteral("О пасьянсе");
constexpr int ClientWidth = 370;
constexpr int ClientHeight = 153;
constexpr int TitleInterval = 70; // ms between frames of the title
} // namespace about
