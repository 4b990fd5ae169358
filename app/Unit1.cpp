// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "board/Card.h"
#include "platform/Application.h"
#include "platform/Pictures.h"
#include "platform/Random.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyCombination>

TForm1* Form1 = nullptr;

std::array<TCard*, CellCount> Board{};
std::array<CellPosition, CellCount> HomePositions = MakeHomePositions();
std::int32_t SelectedCell = -1;
CardCode SelectedCode = Blank;
TLastMove LastMove;
bool CheckInProgress = false;
std::int32_t ConflictCount = 0;
std::int32_t BlinkCounter = 0;
QString BannerLine1 = QStringLiteral("ПАСЬЯНС РАЗЛОЖЕН");
QString BannerLine2 = QStringLiteral("ПОЗДРАВЛЯЕМ !!!");

QString TForm1::CardStripPath = QStringLiteral(":/art/cards.png");

namespace
{

constexpr int BannerInterval = 300;
constexpr int SalutInterval = 30;
constexpr int ShellInterval = 1500;
const QRect PaintBoxBounds(0, 56, 255, 403);
const QRect RulesPanelBounds(276, 0, 89, 81);

// Every drawn size of the program's icon, so the desktop picks a sharp one at
// any scale instead of stretching the smallest.
QIcon mainIcon()
{
    QIcon icon;
    for (const char* size : {"-16", "", "-48", "-64", "-128", "-256"})
        icon.addFile(QStringLiteral(":/art/mainicon%1.png").arg(QLatin1String(size)));
    return icon;
}

std::unique_ptr<TMenuItem> item(const char* caption, QKeyCombination shortcut = {})
{
    return std::make_unique<TMenuItem>(QString::fromUtf8(caption), shortcut);
}

} // namespace

TForm1::TForm1(TApplication* owner)
{
    Form1 = this;
    owner->SetMainForm(this);

    // The window as laid out: caption, colour, fixed client area, menu tree.
    SetCaption(MainCaption);
    // Shared with the dialogs and message boxes the game opens.
    QApplication::setWindowIcon(mainIcon());
    SetColor(clGreen);
    SetClientSize(ClientWidth, ClientHeight);

    MainMenu1 = std::make_unique<TMainMenu>();
    Game = MainMenu1->Add(item("Игра"));
    New_game = Game->Add(item("Новая игра", QKeyCombination(Qt::Key_F2)));
    N3 = Game->Add(item("-"));
    Cancel_Move = Game->Add(item("Отменить ход", QKeyCombination(Qt::Key_Delete)));
    Prompt = Game->Add(item("Раздать с &подсказкой"));
    N2 = Game->Add(item("-"));
    Exit = Game->Add(item("Выход", QKeyCombination(Qt::Key_F10)));
    Help = MainMenu1->Add(item("Справка"));
    Rules = Help->Add(item("Правила игры"));
    N4 = Help->Add(item("-"));
    Authors = Help->Add(item("О пасьянсе"));
    Cancel_Move->SetEnabled(false);
    New_game->OnClick = [this] { New_gameClick(); };
    Cancel_Move->OnClick = [this] { Cancel_MoveClick(); };
    Prompt->OnClick = [this] { PromptClick(); };
    Exit->OnClick = [this] { ExitClick(); };
    Rules->OnClick = [this] { RulesClick(); };
    Authors->OnClick = [this] { AuthorsClick(); };
    SetMenu(MainMenu1.get());

    ImageList1 = std::make_unique<TImageList>(CardWidth, CardHeight);
    ImageList1->BkColor = clWhite;
    ImageList1->Load(CardStripPath);

    // Created before the cards, so it lies beneath all of them.
    PaintBox1 = new TPaintBox(this, PaintBoxBounds);
    PaintBox1->hide();

    Panel1 = new QWidget(Client());
    Panel1->setGeometry(RulesPanelBounds);
    Panel1->hide();
    Image1 = new TImage(Panel1);
    Image1->setGeometry(1, 1, 87, 79);
    Image1->SetAlignClient(true);
    Image1->SetVisible(false);
    Image1->OnClick = [this] { Image1Click(); };

    Timer1 = new TTimer(this, BannerInterval);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    SalutTimer = new TTimer(this, SalutInterval);
    SalutTimer->OnTimer = [this] { SalutTimerTimer(); };
    ShellTimer = new TTimer(this, ShellInterval);
    ShellTimer->OnTimer = [this] { ShellTimerTimer(); };

    OnKeyDown = [this](std::uint16_t& key, TShiftState shift) { FormKeyDown(key, shift); };

    // Construction proper.
    DoubleBuffered = true;
    ParticleSystem.Configure(DefaultSparkRanges(),
                             DefaultShellRanges(static_cast<float>(Height())));
    SetHeight(OuterHeight);
    SetWidth(OuterWidth);
    Randomize();
    for (CellIndex i = 0; i < CellCount; ++i) {
        auto* card = new TCard(StartCode(i), i);
        card->MoveTo(HomePositions[i].Left, HomePositions[i].Top);
        card->SetParent(Client());
        Board[i] = card;
    }
}

TForm1::~TForm1()
{
    FormDestroy();
    for (TCard*& card : Board)
        card = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    DoubleBuffered = true;
}

void TForm1::FormDestroy()
{
    SalutTimer->SetEnabled(false);
    ShellTimer->SetEnabled(false);
}

void TForm1::ExitClick()
{
    Application->Terminate();
}

void TForm1::RulesClick()
{
    // Read when first asked for: decoding it is most of the start-up time.
    if (Image1->Picture().Empty()) {
        TBitmap rules;
        rules.Assign(
            LoadPicture(QStringLiteral(":/art/rules.png")).convertToFormat(QImage::Format_RGB32));
        Image1->SetPicture(rules);
    }
    Image1->SetParent(Client());
    Image1->SetVisible(true);
    Game->SetEnabled(false);
}

void TForm1::Image1Click()
{
    Image1->SetVisible(false);
    Game->SetEnabled(true);
}

void TForm1::FormKeyDown(std::uint16_t& key, TShiftState)
{
    if (key == vk::F10)
        Application->Terminate();
    if (key == vk::F2)
        New_gameClick();
}
