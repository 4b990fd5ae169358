// SPDX-License-Identifier: MIT
#include "about/Unit2.h"

#include "about/Title.h"
#include "core/Layout.h"
#include "core/TitleColours.h"
#include "core/VersionBlock.h"
#include "platform/FixedSize.h"
#include "platform/PictureLabel.h"
#include "platform/ScreenRatio.h"
#include "platform/Types.h"
#include "platform/WindowFrame.h"
#include "resources/Pictures.h"
#include "resources/QtPalette.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <memory>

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

// A colour number of the title's arithmetic, 0x00BBGGRR.
QColor colourOfNumber(std::int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont boldFace(const QString& face, int pixelHeight)
{
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

void setTextColour(QLabel* label, Colour colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(pal);
}

// A label of bold yellow text, transparent over the panel; the pointer's
// movements over it stop there.
QLabel* yellowLabel(QWidget* parent, const Box& bounds, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setGeometry(ToQRect(bounds));
    label->setAttribute(Qt::WA_NoMousePropagation);
    label->setFont(font);
    label->setAlignment(alignment);
    setTextColour(label, palette::Yellow);
    return label;
}

// The green panel the dialog's controls stand on, with a lowered bevel one
// pixel inside its edge, shaded in fixed colours rather than the desktop
// theme's so that it looks the same everywhere.
class SunkenPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SunkenPanel(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ToQColor(palette::Green));
        const QRect r = rect().adjusted(1, 1, -1, -1);
        const QColor shadow = ToQColor(palette::Gray), light = ToQColor(palette::White);
        // Top and left edges first; the bottom and right edges take the two
        // corners they share with them.
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), shadow);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), shadow);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    }
};

} // namespace

TAboutForm::TAboutForm(std::int32_t& titleColour, QWidget* owner)
    : QDialog(owner), m_titleColour(titleColour)
{
    setObjectName(QStringLiteral("AboutForm"));
    Frame = new TWindowFrame(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(AboutCaption);
    setAccessibleDescription(QStringLiteral("Название пасьянса, его версия и разработчики"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(palette::Olive));
    setPalette(pal);
    setFixedSize(layout::AboutClientWidth, layout::AboutClientHeight);
    new TFixedSize(this);

    Panel1 = new SunkenPanel(this);
    Panel1->setGeometry(ToQRect(layout::AboutPanel));
    Panel1->installEventFilter(this);

    Image1 = new TPictureLabel(Panel1);
    Image1->setGeometry(ToQRect(layout::AboutEmblem));
    Image1->setAttribute(Qt::WA_NoMousePropagation);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showEmblem(DeviceRatio(this));
    connect(new TScreenRatio(this, DeviceRatio(this)), &TScreenRatio::changed, this,
            &TAboutForm::showEmblem);
    Image1->setAccessibleName(QStringLiteral("Эмблема пасьянса"));

    QuarnLabel = yellowLabel(Panel1, layout::AboutHeading, boldFace(LabelFace, 16),
                             Qt::AlignHCenter | Qt::AlignTop);
    QuarnLabel->setWordWrap(true);
    QuarnLabel->setText(QStringLiteral("Пасьянс "));
    // As tall as its text at its width.
    QuarnLabel->resize(QuarnLabel->width(), QuarnLabel->heightForWidth(QuarnLabel->width()));

    PaintBox1 = new TTitle(Panel1, ToQRect(layout::AboutTitleArea));
    // Drawn letter by letter in cycling colours; read as one line.
    PaintBox1->setText((TitleWord1 + TitleWord2).simplified());

    LabelVer = yellowLabel(Panel1, layout::AboutVersion, boldFace(LabelFace, 12), Qt::AlignCenter);
    LabelVer->setAutoFillBackground(true);
    QPalette versionPal = LabelVer->palette();
    versionPal.setColor(QPalette::Window, ToQColor(palette::Green));
    LabelVer->setPalette(versionPal);
    // Read by Tab after the title, as is the credit; a label draws no mark
    // for the focus.
    LabelVer->setFocusPolicy(Qt::TabFocus);

    AuthorLabel = yellowLabel(Panel1, layout::AboutCredit, boldFace(CreditFace, 11),
                              Qt::AlignHCenter | Qt::AlignTop);
    AuthorLabel->setWordWrap(true);
    AuthorLabel->setText(CreditText);
    // Told to assistive technologies from the start; shown as a tool tip
    // only once the pointer has been over the bare panel.
    AuthorLabel->setAccessibleDescription(CreditHint);
    AuthorLabel->setFocusPolicy(Qt::TabFocus);
    AuthorLabel->setMouseTracking(true);
    AuthorLabel->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(timing::TitleInterval);
    connect(Timer1, &QTimer::timeout, this, &TAboutForm::Timer1Timer);
    Timer1->start();
    // However it is closed: its close box, Escape, or its owner's going.
    connect(this, &QDialog::finished, this, &TAboutForm::FormClose);

    // The version is read anew for every dialog, from the running program's
    // file through the system's link to it: an upgrade that replaces or
    // removes the file at the program's path leaves the version as it was.
    if (const auto version = FileVersion("/proc/self/exe"))
        LabelVer->setText(QStringLiteral("Версия ") + QString::fromStdString(*version));
}

void TAboutForm::FormClose()
{
    // The title stops changing as the dialog goes.
    Timer1->stop();
}

void TAboutForm::Timer1Timer()
{
    const auto shifts = TitleShifts(static_cast<int>(TitleWord1.size()));
    std::vector<QColor> colours;
    colours.reserve(shifts.size());
    for (const std::int32_t shift : shifts)
        colours.push_back(colourOfNumber(ShiftColour(m_titleColour, shift)));
    PaintBox1->ShowFrame(TitleWord1, TitleWord2, std::move(colours));
    m_titleColour = ShiftColour(m_titleColour, TitleAdvanceShift);
}

void TAboutForm::AuthorLabelMouseMove()
{
    setTextColour(AuthorLabel, palette::Maroon);
}

void TAboutForm::Panel1MouseMove()
{
    setTextColour(AuthorLabel, palette::Yellow);
    AuthorLabel->setToolTip(CreditHint);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == AuthorLabel)
            AuthorLabelMouseMove();
        else if (watched == Panel1)
            Panel1MouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::showEmblem(qreal ratio)
{
    Image1->setPixmap(QPixmap::fromImage(art::Picture(art::Art::Emblem, ratio).Image()));
}

void ShowAboutDialog(QWidget* owner, const QRect& over, std::int32_t& titleColour)
{
    // Owned by the window, so that the window system keeps it above that
    // window, it shows that window's icon, and on Wayland it is placed over
    // it.
    TAboutForm dialog(titleColour, owner);
    // Over the middle of the window, in outer sizes, each half truncated on
    // its own; not kept on the screen.
    dialog.Frame->Expect();
    const QSize outer = dialog.size().grownBy(dialog.Frame->Margins());
    dialog.Frame->MoveTo(QPoint(over.left() + over.width() / 2 - outer.width() / 2,
                                over.top() + over.height() / 2 - outer.height() / 2));
    dialog.exec();
}

#include "Unit2.moc"
