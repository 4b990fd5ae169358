// SPDX-License-Identifier: MIT
#include "ElfWriter.h"
#include "Pixels.h"
#include "about/Title.h"
#include "about/Unit2.h"
#include "core/Palette.h"
#include "core/TitleColours.h"
#include "core/VersionBlock.h"
#include "tests/support/QuietOffscreen.h"
#include "tools/VersionBlockWriter.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <memory>

namespace
{

using versionblock::Node;
using versionblock::StringTable;
using versionblock::Translation;

// These pair a language identifier with a code page, as Windows version resources do: 0x04E3 is
// 1251 and 0x04B0 is 1200, UTF-16.
constexpr Translation Russian{0x0419, 0x04E3};
constexpr Translation English{0x0409, 0x04B0};

// A 64-bit little-endian ELF file with block as its version section.
QByteArray elfWith(const std::vector<unsigned char>& block)
{
    return ElfWriter(true, false)
        .Build(QByteArray(reinterpret_cast<const char*>(block.data()),
                          static_cast<qsizetype>(block.size())));
}

// Builds the version tree from the tables and translations, optionally overwrites the Translation
// value, and serializes the result. Empty translationBytes means "leave the value as built", so a
// zero-length value cannot be asked for this way.
std::vector<unsigned char> blockOf(const std::vector<StringTable>& tables,
                                   const std::vector<Translation>& translations,
                                   std::vector<unsigned char> translationBytes = {})
{
    Node tree = versionblock::VersionTree(tables, translations);
    // A Translation value of odd bytes, for the short-entry case.
    if (!translationBytes.empty()) {
        // The Translation leaf sits two levels below the root, inside one of the groups, hence the
        // nested loops.
        for (Node& group : tree.children)
            for (Node& leaf : group.children)
                if (leaf.key == u"Translation") {
                    // The length is set together with the bytes so that the node stays consistent.
                    // It has 16 bits, so a value longer than 65535 bytes would be cut in the cast.
                    leaf.valueLength = static_cast<std::uint16_t>(translationBytes.size());
                    leaf.value = translationBytes;
                }
    }
    return versionblock::Serialize(tree);
}

StringTable table(Translation t, std::vector<std::pair<std::string, std::string>> strings)
{
    return StringTable{t, std::move(strings)};
}

QPoint centreIn(QWidget* control, QWidget* window)
{
    // The simulated mouse events are sent to the window, so the point must be in the window's
    // coordinates. mapTo needs window to be an ancestor of control.
    return control->mapTo(window, control->rect().center());
}

QColor colourOf(Colour c)
{
    // fromRgb ignores the alpha byte and gives an opaque colour.
    return QColor::fromRgb(c.Argb());
}

// A colour number of the title's arithmetic, 0x00BBGGRR.
QColor numbered(std::int32_t bgr)
{
    // Red is the lowest byte, the reverse of QRgb's order: 0x00FFF0 gives red 0xF0, green 0xFF and
    // blue 0.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// What the title shows, as Qt paints it.
QImage shown(TTitle* title)
{
    // grab() renders the widget even while it is hidden, so a test need not show the dialog first.
    // The cells below are raw image pixels and match widget coordinates at a device pixel ratio of
    // 1.
    return title->grab().toImage();
}

// Whether the cell's pixels hold the colour exactly (a letter's solid
// inside), or nothing but the box's green.
bool hasColour(const QImage& pixels, const QRect& cell, const QColor& colour)
{
    // The match is exact, so antialiased edge pixels, blended with the background, do not count.
    // The cell must lie inside the image, and QRect's right() and bottom() are inclusive, hence
    // the <= in the loops.
    const QRgb want = colour.rgb();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (pixels.pixel(x, y) == want)
                return true;
    return false;
}

// The counterpart of hasColour: one differing pixel is enough to fail it. For an empty cell this
// returns true, where hasColour returns false.
bool onlyColour(const QImage& pixels, const QRect& cell, const QColor& colour)
{
    const QRgb want = colour.rgb();
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (pixels.pixel(x, y) != want)
                return false;
    return true;
}

} // namespace

// Qt Test runs the private slots in the order declared here, calls each _data slot to fill the
// rows of its test, and calls init() before each test and each row. The tests drive frames by
// calling Timer1Timer() directly and then look at titleColour and at the grabbed pixels.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Called once, after QTEST_MAIN has created the application and before the first test.
    void initTestCase() { QuietOffscreenPlatform(); }
    void init();

    void shiftColour_data();
    void shiftColour();
    void titleShifts_data();
    void titleShifts();
    void baseColourCycle();

    void fileVersion_data();
    void fileVersion();
    void gameCarriesItsVersion();

    void dialogWindow();
    void controls_data();
    void controls();
    void labelFonts_data();
    void labelFonts();

    void firstFrame();
    void frameFollowsBaseColour();
    void lastCharacterOfSecondLineNeverDrawn();
    void closeStopsTheTitle();
    void keysCloseItAsTheCloseBoxDoes_data();
    void keysCloseItAsTheCloseBoxDoes();
    void uncoveredTitleIsPlainGreen();
    void readByTabFromTheTitle();

    void creditLabelPointer_data();
    void creditLabelPointer();

private:
    // The base colour shared by successive dialogs. A dialog works on this very variable, so its
    // ticks show up here and it must outlive the dialog.
    std::int32_t titleColour = TitleStartColour;
    std::unique_ptr<TAboutForm> newDialog()
    {
        auto dialog = std::make_unique<TAboutForm>(titleColour);
        return dialog;
    }
};

void TestAbout::init()
{
    // Undoes the advances made by the previous test's dialogs. Without it, the expected colours
    // would depend on the order of the tests.
    titleColour = TitleStartColour;
}

// The expected values follow a 32-bit signed shift: the colour moves left by shift mod 24, the
// bits above bit 23 come back at the bottom through a sign-extending shift right by 24, and the
// result is cut to 24 bits. For 65520, which is 0x00FFF0, and shift 10 this gives 0x03FFC000, so
// 0xFFC000 joined with 0x03 is 0xFFC003.
void TestAbout::shiftColour_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("expected");

    // The ten letters at the first tick of a run.
    const int firstTick[10][2] = {{2, 0x03FFC0},  {5, 0x1FFE00},  {7, 0x7FF800},  {10, 0xFFC003},
                                  {12, 0xFF000F}, {14, 0xFC003F}, {17, 0xFFFFFF}, {19, 0xFFFFFF},
                                  {22, 0xFFFFFC}, {24, 0x00FFF0}};
    // The shifts in the table are those that TitleShifts(10) is expected to give in
    // titleShifts_data, so the two lists must change together.
    for (int i = 0; i < 10; ++i)
        QTest::addRow("first tick, letter %d", i + 1)
            << 65520 << firstTick[i][0] << firstTick[i][1];
    QTest::newRow("base advance") << 65520 << 1 << 0x01FFE0;
    QTest::newRow("no shift") << 0x123456 << 0 << 0x123456;
    // 25 mod 24 is 1, so the result equals that of the "base advance" row.
    QTest::newRow("shift taken mod 24") << 65520 << 25 << 0x01FFE0;
    QTest::newRow("top bit wraps to bottom") << 0x800000 << 1 << 0x000001;
    // Up to a shift of 7 no bit of a 24-bit colour reaches bit 31, so the result is a true
    // rotation: 0xABCDEF becomes 0x55E6F780, and 0xE6F780 joined with 0x55 is 0xE6F7D5.
    QTest::newRow("rotation up to 7") << 0xABCDEF << 7 << 0xE6F7D5;
    // The top bit would land on bit 32 and drops out, leaving 0x000200; a true 24-bit rotation
    // would give 0x000300.
    QTest::newRow("bit lost past bit 31") << 0x800001 << 9 << 0x000200;
    // The set bit lands on bit 31 and makes the number negative. Shifting 0x80000000 right by 24
    // with its sign gives 0xFFFFFF80, which is cut to 0xFFFF80.
    QTest::newRow("bit 31 floods the middle") << 0x010000 << 15 << 0xFFFF80;
    QTest::newRow("flood over lost bits") << 0xFF0000 << 9 << 0xFFFFFE;
    QTest::newRow("black stays black") << 0 << 17 << 0;
}

void TestAbout::shiftColour()
{
    QFETCH(int, colour);
    QFETCH(int, shift);
    QFETCH(int, expected);
    QCOMPARE(ShiftColour(colour, shift), expected);
}

void TestAbout::titleShifts_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<std::vector<std::int32_t>>("expected");
    // Letter i of n gets 24 * i / n, rounded to the nearest whole number: for ten letters the
    // second has 4.8, so 5, and the third 7.2, so 7. The last one has 24, which ShiftColour takes
    // as no shift, so that letter shows the base colour itself.
    QTest::newRow("ten letters") << 10
                                 << std::vector<std::int32_t>{2, 5, 7, 10, 12, 14, 17, 19, 22, 24};
    QTest::newRow("one letter") << 1 << std::vector<std::int32_t>{24};
    QTest::newRow("none") << 0 << std::vector<std::int32_t>{};
}

void TestAbout::titleShifts()
{
    QFETCH(int, letters);
    QFETCH(std::vector<std::int32_t>, expected);
    QCOMPARE(TitleShifts(letters), expected);
}

// Each tick turns the 24-bit base colour by one bit, so it is back at its start after 24 ticks.
// The comparison also fails if the colour returns any earlier.
void TestAbout::baseColourCycle()
{
    auto dialog = newDialog();
    for (int tick = 1; tick <= 24; ++tick) {
        // The slot is called directly and no event loop runs in between, so the dialog's own timer
        // cannot slip in extra ticks.
        dialog->Timer1Timer();
        QCOMPARE(titleColour == TitleStartColour, tick == 24);
    }
}

// Each row is the content of a whole file. An expected QString() stands for "no version found".
void TestAbout::fileVersion_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    const QString ours = QStringLiteral("1.1.0.7");
    QTest::newRow("own resource") << elfWith(blockOf({table(Russian, {{"FileVersion", "1.1.0.7"}})},
                                                     {Russian}))
                                  << ours;
    // The second table holds a different version, so picking the wrong table would show in the
    // result.
    QTest::newRow("only the first translation counts")
        << elfWith(blockOf({table(Russian, {{"FileVersion", "1.1.0.7"}}),
                            table(English, {{"FileVersion", "9.9.9.9"}})},
                           {Russian, English}))
        << ours;
    // A version in the second table must not be used as a fallback when the first translation's
    // table lacks one.
    QTest::newRow("first translation has no FileVersion")
        << elfWith(blockOf({table(Russian, {{"ProductName", "x"}}),
                            table(English, {{"FileVersion", "9.9.9.9"}})},
                           {Russian, English}))
        << QString();
    QTest::newRow("no table for the translation")
        << elfWith(blockOf({table(English, {{"FileVersion", "9.9.9.9"}})}, {Russian})) << QString();
    QTest::newRow("no translation")
        << elfWith(blockOf({table(Russian, {{"FileVersion", "1.1.0.7"}})}, {})) << QString();
    // Two bytes hold just the language half, 0x0419 in little-endian order; a full pair takes
    // four.
    QTest::newRow("translation shorter than a pair")
        << elfWith(blockOf({table(Russian, {{"FileVersion", "1.1.0.7"}})}, {Russian}, {0x19, 0x04}))
        << QString();
    // A string table is named by eight hexadecimal digits, here 000A00B0. A lookup that dropped
    // the zeros would miss it.
    QTest::newRow("table name keeps its leading zeros")
        << elfWith(blockOf({table({0x000A, 0x00B0}, {{"FileVersion", "2.0"}})}, {{0x000A, 0x00B0}}))
        << QStringLiteral("2.0");
    // The text is neither parsed as numbers nor limited to ASCII; the Cyrillic letters must
    // survive the way through UTF-16 and back.
    QTest::newRow("text passed on as it stands")
        << elfWith(blockOf({table(Russian, {{"FileVersion", "1.1 бета"}})}, {Russian}))
        << QStringLiteral("1.1 бета");
    QTest::newRow("no version section") << elfWith({}) << QString();
    QTest::newRow("not a program") << QByteArrayLiteral("plain text") << QString();
}

void TestAbout::fileVersion()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("program"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the buffered bytes to disk, so FileVersion reads the complete file.
    out.close();
    const auto version = FileVersion(QFile::encodeName(path).constData());
    // A null QString compares equal to an empty one, so a missing version matches the rows that
    // expect QString().
    QCOMPARE(version ? QString::fromStdString(*version) : QString(), expected);
}

void TestAbout::gameCarriesItsVersion()
{
    // Reads the built game itself, so the literal must change with the game's version. value_or
    // turns a missing version into a failed comparison instead of a read from an empty optional.
    QCOMPARE(QString::fromStdString(FileVersion(PASYANS_GAME_EXE).value_or("")),
             QStringLiteral("1.1.0.7"));
}

void TestAbout::dialogWindow()
{
    auto dialog = newDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("О пасьянсе"));
    QCOMPARE(dialog->size(), QSize(370, 153));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->palette().color(QPalette::Window), colourOf(palette::Olive));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The timer already runs after construction, before the dialog is shown. This is why tests
    // that wait for the window and need a still title stop it first.
    QVERIFY(dialog->Timer1->isActive());
    // The interval is in milliseconds, so a full cycle of 24 ticks takes 24 * 70 = 1680 ms.
    QCOMPARE(dialog->Timer1->interval(), 70);
    // This test program carries no version block: the label stays empty.
    QCOMPARE(dialog->LabelVer->text(), QString());
    // The address is available to assistive tools from the start, whereas the tool tip stays empty
    // until the pointer crosses the bare panel; see creditLabelPointer.
    QCOMPARE(dialog->AuthorLabel->accessibleDescription(),
             QStringLiteral("mail to: pasyans@example.org"));
    QCOMPARE(dialog->AuthorLabel->toolTip(), QString());
    QCOMPARE(dialog->QuarnLabel->text(), QStringLiteral("Пасьянс "));
}

// The bounds are relative to the parent: the dialog for Panel1, and Panel1 for the other controls.
void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("Panel1") << "Panel1" << QRect(5, 5, 361, 145);
    QTest::newRow("Image1") << "Image1" << QRect(15, 15, 114, 114);
    // Its height follows its one line of text (19 pixels in the face it was
    // laid out in); -1 stands for that here.
    QTest::newRow("QuarnLabel") << "QuarnLabel" << QRect(200, 5, 72, -1);
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(140, 26, 210, 60);
    QTest::newRow("LabelVer") << "LabelVer" << QRect(152, 88, 185, 18);
    QTest::newRow("AuthorLabel") << "AuthorLabel" << QRect(165, 110, 157, 25);
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    auto dialog = newDialog();
    const std::map<QString, QWidget*> byName = {
        {"Panel1", dialog->Panel1},         {"Image1", dialog->Image1},
        {"QuarnLabel", dialog->QuarnLabel}, {"PaintBox1", dialog->PaintBox1},
        {"LabelVer", dialog->LabelVer},     {"AuthorLabel", dialog->AuthorLabel}};
    // at() throws for an unknown name, so a mistyped row cannot pass unnoticed.
    QWidget* control = byName.at(name);
    if (bounds.height() < 0) {
        const QFontMetrics metrics(control->font());
        // The height depends on the font in use, so it is checked against a range: at least the
        // font's height and at most its line spacing. It is then copied into bounds, which leaves
        // position and width for the geometry comparison.
        QVERIFY(control->height() >= metrics.height());
        QVERIFY(control->height() <= metrics.lineSpacing());
        bounds.setHeight(control->height());
    }
    QCOMPARE(control->geometry(), bounds);
    QCOMPARE(control->parentWidget(), name == "Panel1" ? dialog.get() : dialog->Panel1);
}

void TestAbout::labelFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("alignment");
    QTest::newRow("QuarnLabel") << "QuarnLabel" << 16 << true
                                << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("LabelVer") << "LabelVer" << 12 << false << int(Qt::AlignCenter);
    QTest::newRow("AuthorLabel") << "AuthorLabel" << 11 << true
                                 << int(Qt::AlignHCenter | Qt::AlignTop);
}

void TestAbout::labelFonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelHeight);
    QFETCH(bool, wordWrap);
    QFETCH(int, alignment);
    auto dialog = newDialog();
    QLabel* label = name == "QuarnLabel" ? dialog->QuarnLabel
                    : name == "LabelVer" ? dialog->LabelVer
                                         : dialog->AuthorLabel;
    // pixelSize() is -1 for a font set in points, so this also checks that the size was given in
    // pixels.
    QCOMPARE(label->font().pixelSize(), pixelHeight);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), colourOf(palette::Yellow));
    QCOMPARE(label->wordWrap(), wordWrap);
    QCOMPARE(int(label->alignment()), alignment);
}

void TestAbout::firstFrame()
{
    auto dialog = newDialog();
    dialog->Timer1Timer();
    // A tick paints with the current base colour and then advances it. The variable therefore
    // already holds the next colour, while the pixels below are still made from TitleStartColour.
    QCOMPARE(titleColour, 0x01FFE0);
    const QImage pixels = shown(dialog->PaintBox1);
    const auto shifts = TitleShifts(10);
    // The first line has one letter in each 20-pixel cell, the second one in each 25-pixel cell.
    // Letter i takes its colour from shifts[i] in both lines.
    for (int i = 0; i < 10; ++i) {
        const QColor colour = numbered(ShiftColour(TitleStartColour, shifts[i]));
        QVERIFY2(hasColour(pixels, QRect(20 * i, 0, 20, 24), colour),
                 qPrintable(QString::number(i)));
        // The second line's letters, at 25 to 175, share their colours.
        if (i >= 1 && i <= 7)
            QVERIFY2(hasColour(pixels, QRect(25 * i, 30, 25, 24), colour),
                     qPrintable(QString::number(i)));
    }
    // Cells 6 and 7 have the shifts 17 and 19, whose sign extension fills the whole colour,
    // 0xFFFFFF.
    QVERIFY(hasColour(pixels, QRect(120, 0, 20, 24), colourOf(palette::White)));
    QVERIFY(hasColour(pixels, QRect(140, 0, 20, 24), colourOf(palette::White)));
    // Cell 9 has the shift 24, which counts as 0, so it shows the unshifted start colour.
    QVERIFY(hasColour(pixels, QRect(180, 0, 20, 24), numbered(TitleStartColour)));
}

void TestAbout::frameFollowsBaseColour()
{
    // The base colour belongs to the run: a later dialog picks it up.
    {
        auto first = newDialog();
        // Three ticks take the base from 0x00FFF0 to 0x07FF80. The closing brace then destroys the
        // first dialog, so just the shared colour is carried over.
        for (int i = 0; i < 3; ++i)
            first->Timer1Timer();
    }
    const std::int32_t base = RotateLeft(RotateLeft(RotateLeft(TitleStartColour)));
    QCOMPARE(titleColour, base);
    auto second = newDialog();
    second->Timer1Timer();
    QCOMPARE(titleColour, RotateLeft(base));
    const QImage pixels = shown(second->PaintBox1);
    // The frame was painted before the advance, so it is compared with base and not with the
    // current titleColour.
    QVERIFY(hasColour(pixels, QRect(180, 0, 20, 24), numbered(base)));
    QVERIFY(hasColour(pixels, QRect(0, 0, 20, 24), numbered(ShiftColour(base, 2))));
}

void TestAbout::lastCharacterOfSecondLineNeverDrawn()
{
    auto dialog = newDialog();
    // The word is replaced before the tick, since it is the tick that paints the frame.
    dialog->TitleWord2 = QStringLiteral("ЖЖЖЖЖЖЖЖЖЖ");
    dialog->Timer1Timer();
    const QImage pixels = shown(dialog->PaintBox1);
    const QColor green = colourOf(palette::Green);
    // The ninth character starts at 8 * 25 = 200. The box is 210 pixels wide, so ten columns of
    // that cell can be examined.
    QVERIFY(!onlyColour(pixels, QRect(200, 30, 10, 20), green));
    QVERIFY(onlyColour(pixels, QRect(225, 30, dialog->PaintBox1->width() - 225, 30), green));
}

void TestAbout::closeStopsTheTitle()
{
    auto dialog = newDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->Timer1Timer();
    // The timer may have ticked while the test waited for the window, so the colour is recorded
    // here instead of being compared with a fixed value.
    const std::int32_t colour = titleColour;
    QVERIFY(dialog->close());
    // No frame comes after: the next dialog starts from the colour it left.
    QVERIFY(!dialog->Timer1->isActive());
    QVERIFY(!dialog->isVisible());
    // Delivers whatever closing left in the queue, so that a late queued frame would alter the
    // colour before it is compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(titleColour, colour);
}

void TestAbout::keysCloseItAsTheCloseBoxDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    // Enter must leave the dialog open and its title running.
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
}

void TestAbout::keysCloseItAsTheCloseBoxDoes()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    auto dialog = newDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key(key));
    QCOMPARE(dialog->isVisible(), !closes);
    // Closed, the title stops.
    QCOMPARE(dialog->Timer1->isActive(), !closes);
}

void TestAbout::uncoveredTitleIsPlainGreen()
{
    auto dialog = newDialog();
    // With the timer stopped, no tick can repaint the title between the expose event and the grab;
    // the one frame is painted by the explicit call below.
    dialog->Timer1->stop();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->Timer1Timer();
    TTitle* box = dialog->PaintBox1;
    const QColor green = colourOf(palette::Green);
    QVERIFY(!onlyColour(shown(box), box->rect(), green));
    // What the window system sends when part of the window comes back into
    // view: that part loses the title, the rest keeps it.
    const QRect uncovered(box->mapTo(dialog.get(), QPoint(0, 0)), QSize(100, 60));
    QExposeEvent expose(uncovered);
    // sendEvent delivers the event before it returns, so the effect can be grabbed at once.
    QCoreApplication::sendEvent(dialog->windowHandle(), &expose);
    const QImage after = shown(box);
    QVERIFY(onlyColour(after, QRect(0, 0, 100, 60), green));
    QVERIFY(!onlyColour(after, QRect(100, 0, 110, 60), green));
}

void TestAbout::readByTabFromTheTitle()
{
    auto dialog = newDialog();
    dialog->Timer1->stop();
    // The label is empty in this test program, so it is given a text for the focus reader to
    // report.
    dialog->LabelVer->setText(QStringLiteral("Версия 1.1.0.7"));
    dialog->show();
    // Keyboard focus needs an active window; with one that is merely exposed, focusWidget() could
    // still be null.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // What a screen reader is told of the focus: text, read as it is shown.
    const auto focus = [] {
        QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        // A marker text is returned instead of asserting inside the lambda, so a failure shows in
        // the compared list at the step where it happened.
        if (!focused || focused->role() != QAccessible::StaticText || !focused->state().focused)
            return QStringLiteral("(not focused text)");
        return focused->text(QAccessible::Name);
    };
    const QString title = QStringLiteral("БРЕЗАЛЬНЫЙ ТОРВИЛЬ");
    const QString credit = dialog->AuthorLabel->text();
    QStringList heard{focus()};
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
        // The key goes to whichever widget has the focus at that step. Qt takes Tab with Shift as
        // a step backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        heard << focus();
    }
    // The third Tab wraps from the credit to the title, and Shift+Tab wraps back, so the focus
    // ends on the credit label.
    QCOMPARE(heard, QStringList({title, "Версия 1.1.0.7", credit, title, credit}));
    // A mouse press moves no focus, so nothing a mouse player sees changes.
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                      centreIn(dialog->LabelVer, dialog.get()));
    QCOMPARE(QApplication::focusWidget(), dialog->AuthorLabel);
    // The key is sent to the focused label and not to the dialog, so Escape must work from a child
    // too.
    QTest::keyClick(dialog->AuthorLabel, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

// Entering the label turns it maroon, and entering the bare panel turns it yellow and sets the
// tool tip. Leaving the label over another control or the margin changes nothing. In "bare panel
// first" the hint set by the panel therefore remains when the label turns maroon.
void TestAbout::creditLabelPointer_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("maroon");
    QTest::addColumn<bool>("showHint");
    QTest::newRow("onto the label") << QStringList{"AuthorLabel"} << true << false;
    QTest::newRow("then bare panel") << QStringList{"AuthorLabel", "Panel1"} << false << true;
    QTest::newRow("bare panel first") << QStringList{"Panel1", "AuthorLabel"} << true << true;
    QTest::newRow("off over the picture") << QStringList{"AuthorLabel", "Image1"} << true << false;
    QTest::newRow("off over the title") << QStringList{"AuthorLabel", "PaintBox1"} << true << false;
    QTest::newRow("off over the version")
        << QStringList{"AuthorLabel", "LabelVer"} << true << false;
    QTest::newRow("off over the heading")
        << QStringList{"AuthorLabel", "QuarnLabel"} << true << false;
    QTest::newRow("off over the frame") << QStringList{"AuthorLabel", "Client"} << true << false;
}

void TestAbout::creditLabelPointer()
{
    QFETCH(QStringList, path);
    QFETCH(bool, maroon);
    QFETCH(bool, showHint);
    auto dialog = newDialog();
    dialog->Timer1->stop();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Panel1 begins at (5, 5), so (2, 2) falls in the margin. In the panel's coordinates (140,
    // 100) is right of the picture, which ends at x 128, left of the version label at 152 and
    // below the title, which ends at y 85.
    const std::map<QString, QPoint> at = {
        {"AuthorLabel", centreIn(dialog->AuthorLabel, dialog.get())},
        {"Image1", centreIn(dialog->Image1, dialog.get())},
        {"PaintBox1", centreIn(dialog->PaintBox1, dialog.get())},
        {"LabelVer", centreIn(dialog->LabelVer, dialog.get())},
        {"QuarnLabel", centreIn(dialog->QuarnLabel, dialog.get())},
        // Bare panel, between the picture and the version label.
        {"Panel1", dialog->Panel1->mapTo(dialog.get(), QPoint(140, 100))},
        // The olive margin round the panel.
        {"Client", QPoint(2, 2)}};
    for (const QString& stop : path) {
        // Two moves, so that each stop sees a movement inside it.
        QTest::mouseMove(dialog->windowHandle(), at.at(stop));
        QTest::mouseMove(dialog->windowHandle(), at.at(stop) + QPoint(1, 1));
    }
    // The colour and the tool tip are checked once, after the last stop, so a row describes the
    // outcome of the whole path.
    QCOMPARE(dialog->AuthorLabel->palette().color(QPalette::WindowText),
             colourOf(maroon ? palette::Maroon : palette::Yellow));
    // The hint shows as its tool tip.
    QCOMPARE(dialog->AuthorLabel->toolTip(),
             showHint ? QStringLiteral("mail to: pasyans@example.org") : QString());
}

// Creates the QApplication and runs the class. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestAbout)

#include "tst_about.moc"
