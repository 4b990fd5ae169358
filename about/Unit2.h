// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Form.h"

#include <QString>
#include <QTimer>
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
    Q_OBJECT

public:
    // titleColour: the title's base colour, which runs on from dialog to
    // dialog; the dialog advances it at every frame.
    TAboutForm(TApplication* owner, std::int32_t& titleColour);
    ~TAboutForm() override;

    TPanel* Panel1;
    TImage* Image1;
    TLabel* QuarnLabel;
    TBufferedPaintBox* PaintBox1;
    TLabel* LabelVer;
    TLabel* AuthorLabel;
    QTimer* Timer1;

    // The title's two lines.
    QString TitleWord1 = QStringLiteral("БРЕЗАЛЬНЫЙ");
    QString TitleWord2 = QStringLiteral(" ТОРВИЛЬ  ");

    void FormClose();
    void Timer1Timer();
    void AuthorLabelMouseMove();
    void Panel1MouseMove();

private:
    std::int32_t& m_titleColour;
};

// The newest dialog, or nullptr before the first or after the application
// has destroyed it.
extern TAboutForm* AboutForm;

inline const QString AboutCaption = QStringLiteral("О пасьянсе");

// Opens a new About dialog over the middle of `over`, by outer sizes, and
// returns when the player has closed it. The application keeps the dialog.
void ShowAboutDialog(TForm& over, std::int32_t& titleColour);
