// SPDX-License-Identifier: MIT
#include "about/Unit2.h"

#include "about/BufferedPaintBox.h"
#include "about/TitleColours.h"
#include "about/VersionCaption.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

TAboutForm* AboutForm = nullptr;
QString TitleWord1 = QStringLiteral("БРЕЗАЛЬНЫЙ");
QString TitleWord2 = QStringLiteral(" ТОРВИЛЬ  ");
std::int32_t TitleColour = TitleStartColour;

namespace
{

const QRect Panel1Bounds(5, 5, 361, 145);
const QRect Image1Bounds(15, 15, 114, 114);
const QRect QuarnLabelBounds(200, 5, 72, 19);
const QRect PaintBox1Bounds(140, 26, 210, 60);
const QRect LabelVerBounds(152, 88, 185, 18);
const QRect AuthorLabelBounds(165, 110, 157, 25);

// Where each title character goes: the first line 20 pixels apart, the
// second 25 apart and 30 lower; its tenth character is never drawn.
constexpr int Line1Pitch = 20;
constexpr int Line2Pitch = 25;
constexpr int Line2Top = 30;
constexpr int Line2Characters = 9;
constexpr int TitlePointSize = 12;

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

TAboutForm::TAboutForm(TApplication* owner)
{
    // The opening command hands the dialog over to its owner once built.
    (void)owner;
    CentreOnDesktop = false; // placed by the command that opens it
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetCaption(about::Caption);
    SetColor(clOlive);
    SetClientSize(about::ClientWidth, about::ClientHeight);

    Panel1 = new TPanel(Client());
    Panel1->setGeometry(Panel1Bounds);
    Panel1->SetColor(clGreen);
    Panel1->SetBevels(TBevelCut::bvSpace, TBevelCut::bvLowered, 1);
    Panel1->OnMouseMove = [this](TShiftState, int, int) { Panel1MouseMove(); };

    Image1 = new TImage(Panel1);
    Image1->setGeometry(Image1Bounds);
    {
        TBitmap picture;
        picture.Assign(
            LoadPicture(QStringLiteral(":/art/emblem.png")).convertToFormat(QImage::Format_RGB32));
        Image1->SetPicture(picture);
    }

    QuarnLabel = new TLabel(Panel1);
    QuarnLabel->setGeometry(QuarnLabelBounds);
    QuarnLabel->SetAlignment(TAlignment::taCenter);
    QuarnLabel->SetFont(LabelFace, 16, true);
    QuarnLabel->SetFontColor(clYellow);
    QuarnLabel->SetWordWrap(true);
    QuarnLabel->SetCaption(QStringLiteral("Пасьянс "));
    QuarnLabel->SetAutoSize(true);

    PaintBox1 = new TBufferedPaintBox(Panel1, PaintBox1Bounds, clGreen);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };

    LabelVer = new TLabel(Panel1);
    LabelVer->setGeometry(LabelVerBounds);
    LabelVer->SetAlignment(TAlignment::taCenter);
    LabelVer->SetLayout(TTextLayout::tlCenter);
    LabelVer->SetColor(clGreen);
    LabelVer->SetFont(LabelFace, 12, true);
    LabelVer->SetFontColor(clYellow);

    AuthorLabel = new TLabel(Panel1);
    AuthorLabel->setGeometry(AuthorLabelBounds);
    AuthorLabel->SetAlignment(TAlignment::taCenter);
    AuthorLabel->SetWordWrap(true);
    AuthorLabel->SetFont(CreditFace, 11, true);
    AuthorLabel->SetFontColor(clYellow);
    AuthorLabel->SetCaption(CreditText);
    AuthorLabel->SetHint(CreditHint);
    AuthorLabel->OnMouseMove = [this](TShiftState, int, int) { AuthorLabelMouseMove(); };

    Timer1 = new TTimer(this, about::TitleInterval);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer1->SetEnabled(true);

    OnClose = [this] { FormClose(); };

    // Construction proper: the version is read anew for every dialog.
    const QByteArray exe = QFile::encodeName(Application ? Application->ExeName() : QString());
    LabelVer->SetCaption(QString::fromStdString(VersionCaption(exe.toStdString())));
    FormCreate();
}

TAboutForm::~TAboutForm()
{
    if (AboutForm == this)
        AboutForm = nullptr;
}

void TAboutForm::FormCreate()
{
    DoubleBuffered = true;
}

void TAboutForm::FormClose()
{
    // Hidden, not destroyed: the application keeps the dialog until it ends.
    Timer1->SetEnabled(false);
}

void TAboutForm::Timer1Timer()
{
    TCanvas& canvas = PaintBox1->Canvas();
    canvas.Brush.Color = PaintBox1->Color();
    canvas.Font.Name = titleFace();
    canvas.Font.Size = TitlePointSize;
    canvas.Font.Bold = true;
    const auto shifts = TitleShifts(static_cast<int>(TitleWord1.size()));
    for (int i = 0; i < static_cast<int>(shifts.size()); ++i) {
        canvas.Font.Color = ShiftColour(TitleColour, shifts[i]);
        canvas.TextOut(Line1Pitch * i, 0, TitleWord1.mid(i, 1));
        if (i < Line2Characters && i < TitleWord2.size())
            canvas.TextOut(Line2Pitch * i, Line2Top, TitleWord2.mid(i, 1));
    }
    TitleColour = ShiftColour(TitleColour, TitleAdvanceShift);
}

void TAboutForm::PaintBox1Paint()
{
    // Nothing: only the timer draws the title, so a repainted box stays plain
    // green until the next frame.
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
