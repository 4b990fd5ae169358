// SPDX-License-Identifier: MIT
#include "about/Unit2.h"

#include "about/BufferedPaintBox.h"
#include "core/Layout.h"
#include "core/TitleColours.h"
#include "core/VersionCaption.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTimer>
#include <memory>

TAboutForm* AboutForm = nullptr;

namespace
{

// The labels' own type: "Arial" and "MS Sans Serif" reach Liberation Sans
// through the desktop's font aliases.
const QString LabelFace = QStringLiteral("Arial");
const QString CreditFace = QStringLiteral("MS Sans Serif");

// The no-break spaces keep the city and year together on the second line.
const QString CreditText = QStringLiteral("Разработчики пасьянса "
                                          "—\u00A0Москва,\u00A02026\u00A0—");
const QString CreditHint = QStringLiteral("mail to: pasyans@example.org");

// The title's heavy face where it is installed; elsewhere the boldest
// common sans with Cyrillic letters, since the desktop's fallback for an
// unknown name is often a light face.
const QString& titleFace()
{
    static const QString face = [] {
        const QString wanted = QStringLiteral("Arial Black");
        return QFontDatabase::hasFamily(wanted) ? wanted : QStringLiteral("DejaVu Sans");
    }();
    return face;
}

} // namespace

TAboutForm::TAboutForm(TApplication* owner, std::int32_t& titleColour) : m_titleColour(titleColour)
{
    // The opening command hands the dialog over to its owner once built.
    (void)owner;
    CentreOnDesktop = false; // placed by the command that opens it
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetCaption(AboutCaption);
    setAccessibleDescription(QStringLiteral("Название пасьянса, его версия и разработчики"));
    SetColor(clOlive);
    SetClientSize(layout::AboutClientWidth, layout::AboutClientHeight);

    Panel1 = new TPanel(Client());
    Panel1->setGeometry(ToQRect(layout::AboutPanel));
    Panel1->SetColor(clGreen);
    Panel1->SetBevels(TBevelCut::bvSpace, TBevelCut::bvLowered, 1);
    Panel1->OnMouseMove = [this](TShiftState, int, int) { Panel1MouseMove(); };

    Image1 = new TImage(Panel1);
    Image1->setGeometry(ToQRect(layout::AboutEmblem));
    {
        TBitmap picture;
        picture.Assign(
            LoadPicture(QStringLiteral(":/art/emblem.png")).convertToFormat(QImage::Format_RGB32));
        Image1->SetPicture(picture);
    }
    Image1->setAccessibleName(QStringLiteral("Эмблема пасьянса"));

    QuarnLabel = new TLabel(Panel1);
    QuarnLabel->setGeometry(ToQRect(layout::AboutHeading));
    QuarnLabel->SetAlignment(TAlignment::taCenter);
    QuarnLabel->SetFont(LabelFace, 16, true);
    QuarnLabel->SetFontColor(clYellow);
    QuarnLabel->SetWordWrap(true);
    QuarnLabel->SetCaption(QStringLiteral("Пасьянс "));
    QuarnLabel->SetAutoSize(true);

    PaintBox1 = new TBufferedPaintBox(Panel1, ToQRect(layout::AboutTitleArea), clGreen);
    // Drawn letter by letter in cycling colours; read as one line.
    PaintBox1->setAccessibleName((TitleWord1 + TitleWord2).simplified());

    LabelVer = new TLabel(Panel1);
    LabelVer->setGeometry(ToQRect(layout::AboutVersion));
    LabelVer->SetAlignment(TAlignment::taCenter);
    LabelVer->SetLayout(TTextLayout::tlCenter);
    LabelVer->SetColor(clGreen);
    LabelVer->SetFont(LabelFace, 12, true);
    LabelVer->SetFontColor(clYellow);

    AuthorLabel = new TLabel(Panel1);
    AuthorLabel->setGeometry(ToQRect(layout::AboutCredit));
    AuthorLabel->SetAlignment(TAlignment::taCenter);
    AuthorLabel->SetWordWrap(true);
    AuthorLabel->SetFont(CreditFace, 11, true);
    AuthorLabel->SetFontColor(clYellow);
    AuthorLabel->SetCaption(CreditText);
    AuthorLabel->SetHint(CreditHint);
    AuthorLabel->OnMouseMove = [this](TShiftState, int, int) { AuthorLabelMouseMove(); };

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(timing::TitleInterval);
    connect(Timer1, &QTimer::timeout, this, &TAboutForm::Timer1Timer);
    Timer1->start();

    OnClose = [this] { FormClose(); };

    // Construction proper: the version is read anew for every dialog.
    const QByteArray exe = QFile::encodeName(Application ? Application->ExeName() : QString());
    LabelVer->SetCaption(QString::fromStdString(VersionCaption(exe.toStdString())));
}

TAboutForm::~TAboutForm()
{
    if (AboutForm == this)
        AboutForm = nullptr;
}

void TAboutForm::FormClose()
{
    // Hidden, not destroyed: the application keeps the dialog until it ends.
    Timer1->stop();
}

void TAboutForm::Timer1Timer()
{
    TCanvas& canvas = PaintBox1->Canvas();
    canvas.Brush.Color = PaintBox1->Color();
    canvas.Font.Name = titleFace();
    canvas.Font.Size = layout::TitlePointSize;
    canvas.Font.Bold = true;
    const auto shifts = TitleShifts(static_cast<int>(TitleWord1.size()));
    for (int i = 0; i < static_cast<int>(shifts.size()); ++i) {
        canvas.Font.Color = ShiftColour(m_titleColour, shifts[i]);
        canvas.TextOut(layout::TitleLine1Pitch * i, 0, TitleWord1.mid(i, 1));
        if (i < layout::TitleLine2Characters && i < TitleWord2.size())
            canvas.TextOut(layout::TitleLine2Pitch * i, layout::TitleLine2Top,
                           TitleWord2.mid(i, 1));
    }
    m_titleColour = ShiftColour(m_titleColour, TitleAdvanceShift);
}

void TAboutForm::AuthorLabelMouseMove()
{
    AuthorLabel->SetFontColor(clMaroon);
}

void TAboutForm::Panel1MouseMove()
{
    AuthorLabel->SetFontColor(clYellow);
    AuthorLabel->SetShowHint(true);
}

void ShowAboutDialog(TForm& over, std::int32_t& titleColour)
{
    auto owned = std::make_unique<TAboutForm>(Application, titleColour);
    TAboutForm* dialog = owned.get();
    AboutForm = dialog;
    // Closed dialogs are only hidden; the application destroys them all at
    // its end.
    Application->Own(std::move(owned));
    // Over the middle of the window, in outer sizes, each half truncated on
    // its own; not kept on the screen.
    dialog->SetTop(over.Top() + over.Height() / 2 - dialog->Height() / 2);
    dialog->SetLeft(over.Left() + over.Width() / 2 - dialog->Width() / 2);
    dialog->ShowModal();
}
