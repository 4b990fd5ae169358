// SPDX-License-Identifier: MIT
// A monkey on the real window: random clicks, double-clicks, drags, keys and
// menu choices sent through the X server, now and then a whole solution, and
// the board's invariants checked after every burst. The run is bounded in
// time; its seed is printed so that a failure can be replayed.
#include "GameFixture.h"
#include "Pixels.h"
#include "Solution.h"
#include "XDisplay.h"
#include "about/Unit2.h"
#include "board/FlashSequence.h"
#include "core/CardModel.h"
#include "core/Random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>

namespace
{

namespace rawinput = xdisplay::raw;

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int DefaultSeconds = 60;
const QString RuleMessage = QStringLiteral(
    "В пасьянсе не допускается совпадения мастей или значений карт по вертикали и горизонтали!");
const QString RuleCaption = QStringLiteral("Ошибка!");

// An unset variable reads as an empty string, which is no number, so it gives the fallback just as
// a malformed value does.
qint64 envNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// Picture comparisons go through one pixel format, so that two images with the same colours do not
// differ merely by how they are stored.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

bool atHome(CellIndex i)
{
    return Cell(i)->Position() == HomePositions[i];
}

// What the player could change: codes, places, selection, undo, overlay.
struct Snapshot {
    // Indexed by cell over the whole board, hand first and then grid, as the widgets show it and
    // not as the model holds it.
    std::array<CardCode, CellCount> codes{};
    std::array<CellPosition, CellCount> places{};
    std::int32_t selected = -1;
    bool undo = false;
    bool rules = false;
    // Compares member by member, so a field added here also takes part in each "nothing changed"
    // check in key() and poke().
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Codes and places are read from the cell widgets, the rest from the model, so a report can show
// the two disagreeing. A hand cell gets its coordinates only when it is away from home, which
// keeps the usual line short.
QString describeBoard()
{
    QString out = QStringLiteral("grid:");
    for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
        out += QStringLiteral(" %1").arg(int(Cell(g)->Code()));
    out += QStringLiteral("\nhand:");
    for (CellIndex h = 0; h < HandCells; ++h) {
        out += QStringLiteral(" %1").arg(int(Cell(h)->Code()));
        if (!atHome(h))
            out += QStringLiteral("@(%1,%2)").arg(Cell(h)->x()).arg(Cell(h)->y());
    }
    out += QStringLiteral("\nselected %1 code %2, last move %3->%4, conflicts %5, check %6")
               .arg(Model().SelectedCell())
               .arg(int(Model().SelectedCode()))
               .arg(Model().LastMove().SourceCell)
               .arg(Model().LastMove().TargetCell)
               .arg(Model().ConflictCount())
               .arg(!GameBoard()->Accepting());
    return out;
}

} // namespace

// Drives the game from randomEvents(): a burst of 5 to 30 weighted random events, then
// checkAfterBurst(), until the time or the event limit is reached. Two other paths cut into an
// event while it runs: the flash sequence's stepShown signal may call injectDuringCheck(), and a 5
// ms timer calls pollModal(), which answers a window that would otherwise block the event for
// good. Problems met on those paths or inside an event go into failures, because a QVERIFY there
// would return from the inner method alone; the check after the burst turns them into a test
// failure.
class Monkey : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::uint64_t seed = DefaultSeed;
    qint64 seconds = DefaultSeconds;
    // Negative means no limit on events; the run is then bounded by the seconds alone.
    qint64 maxEvents = -1;
    // The generators are kept apart so that extra draws made during flashes or behind a modal
    // window do not shift the main sequence, and a seed leads to the same choices again as far as
    // the game behaves the same.
    std::mt19937_64 rng;      // the monkey's choices
    std::mt19937_64 hookRng;  // choices made inside the flashes
    std::mt19937_64 modalRng; // choices made while a modal window is up
    std::mt19937 gameRng;     // the game's own generator, made repeatable
    // Reference pictures indexed by card code, with one more for the empty slot. They are filled
    // once the game exists, and both the cells' own pictures and the screen are compared with
    // them.
    std::array<QImage, EmptySlot + 1> strip;

    // What happened, for the report.
    qint64 events = 0, bursts = 0, flashSteps = 0, injected = 0, boxes = 0, abouts = 0;
    int wins = 0, banners = 0, fireworksSeen = 0, rulesShown = 0, hinted = 0, newGames = 0;
    int terminateRequests = 0, resets = 0, screenChecks = 0, keysChecked = 0, modalsInCheck = 0;
    // Set at the first selection seen after a burst and not cleared again; from then on the arrow
    // cursor over the board counts as a failure.
    bool everSelected = false;
    std::deque<QString> recent;
    QStringList failures; // found where QVERIFY cannot stop the run
    QStringList warnings;

    QTimer modalPoll;
    // A QPointer turns null when its widget is destroyed, so a later window that happens to get
    // the same address is still taken as new.
    QPointer<QWidget> modalSeen;
    // How often the current window has been answered. Zero means it has not been poked yet; above
    // one, the answer is no longer left to chance.
    int modalTries = 0;
    // Input sent from the poll is handled by running events, which can fire the poll timer again;
    // this flag turns such a nested call away.
    bool inModalPoll = false;
    // The board as it was when the modal window was first seen, for poke() to compare with.
    Snapshot modalBefore;

    TForm1& form() { return *game->form; }

    // Both ends are included, and lo must not exceed hi. Callers that pick from a list therefore
    // test for an empty one first, since size() - 1 would wrap round to a huge number.
    template <typename T> T pick(T lo, T hi)
    {
        return std::uniform_int_distribution<T>(lo, hi)(rng);
    }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    void note(const QString& what)
    {
        // oneEvent() counts before it acts, so a line carries the number of the event it belongs
        // to. Steps taken during flashes or modal windows get the number of the event they
        // interrupted.
        recent.push_back(QStringLiteral("#%1 %2").arg(events).arg(what));
        if (recent.size() > 60)
            recent.pop_front();
    }

    // Prints the full story, saves a picture of the client area in the temporary directory and
    // returns just the short text, so that it can be passed straight to QFAIL or added to
    // failures. It reads the board and the window, so the game must still exist. The event number
    // doubles as the replay limit: with it the run ends at the event that failed.
    QString report(const QString& what)
    {
        QString out = QStringLiteral("%1\nseed %2, event %3 (replay: PASYANS_MONKEY_SEED=%2 "
                                     "PASYANS_MONKEY_EVENTS=%3)\n%4\nlast events:\n")
                          .arg(what)
                          .arg(seed)
                          .arg(events)
                          .arg(describeBoard());
        for (const QString& line : recent)
            out += line + QLatin1Char('\n');
        const QString shot =
            QDir::temp().filePath(QStringLiteral("monkey-%1-%2.png").arg(seed).arg(events));
        if (xdisplay::Grab(game->ClientRect()).save(shot))
            out += QStringLiteral("screen: %1\n").arg(shot);
        // The test's own message is cut short; the whole story goes out here.
        std::printf("MONKEY FAILURE: %s\n", qPrintable(out));
        std::fflush(stdout);
        return what;
    }

    // ---- where to point --------------------------------------------------

    QPoint global(QPoint client) const { return game->ClientToGlobal(client); }

    // How much of a hand cell at home is not covered by its right neighbour.
    int visibleWidth(CellIndex hand) const
    {
        // The last of four columns has nobody to its right. Otherwise a neighbour at home covers
        // all but the step between columns: cell 0 at 15 and cell 1 at 50 leave 35 pixels. The
        // neighbour's place decides, not its code.
        if (hand % 4 != 3 && atHome(hand + 1))
            return HomePositions[hand + 1].Left - HomePositions[hand].Left;
        return layout::CardWidth;
    }

    QPoint cellPoint(CellIndex cell)
    {
        // Points are taken from the cell's home, not from where its card stands now. A hand point
        // is mostly kept to the uncovered strip; the other 15 in 100 may land on the neighbour,
        // which is why the notes say "near". For a grid cell the test stops at IsHandCell and no
        // chance is drawn.
        const CellPosition home = HomePositions[cell];
        const int width =
            (IsHandCell(cell) && chance(0.85)) ? visibleWidth(cell) : layout::CardWidth;
        return global(
            QPoint(home.Left + pick(0, width - 1), home.Top + pick(0, layout::CardHeight - 1)));
    }
    QPoint clientPoint()
    {
        return global(QPoint(pick(0, layout::ClientWidth - 1), pick(0, layout::ClientHeight - 1)));
    }
    QPoint barPoint(QMenu* menu)
    {
        QMenuBar* bar = form().menuBar();
        const QRect r = bar->actionGeometry(menu->menuAction());
        // Two pixels are left out at each edge, so that the point belongs to this title and not to
        // the one beside it.
        return bar->mapToGlobal(
            QPoint(pick(r.left() + 2, r.right() - 2), pick(r.top() + 2, r.bottom() - 2)));
    }
    QPoint anywherePoint()
    {
        // Reaches 20 pixels beyond the frame on each side, so drags and pointer moves can leave
        // the window. The top is held at 0 to stay on the screen.
        const QRect window = form().frameGeometry().adjusted(-20, -20, 20, 20);
        return QPoint(pick(window.left(), window.right()),
                      pick(std::max(0, window.top()), window.bottom()));
    }
    CellIndex randomHandCard()
    {
        std::vector<CellIndex> cards;
        for (CellIndex h = 0; h < HandCells; ++h)
            if (atHome(h) && IsCard(Cell(h)->Code()))
                cards.push_back(h);
        // With no card left at home, any hand cell will do: clicks on emptied cells are worth
        // trying too, and the pick below needs a list that is not empty.
        return cards.empty() ? pick(0, HandCells - 1)
                             : cards[pick<std::size_t>(0, cards.size() - 1)];
    }
    CellIndex randomGridCell(bool preferEmpty)
    {
        std::vector<CellIndex> empty;
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            if (Cell(g)->Code() == EmptySlot)
                empty.push_back(g);
        // Without the preference, or with a full grid, any of the 16 cells may come up, so clicks
        // on occupied slots are tried as well.
        if (preferEmpty && !empty.empty())
            return empty[pick<std::size_t>(0, empty.size() - 1)];
        return pick(FirstGridCell, LastGridCell);
    }

    // ---- raw input -------------------------------------------------------

    void click(QPoint at, int button = xdisplay::Left)
    {
        // The press is handled before the release is sent. What it sets off, such as a placement's
        // flashes or a message box, can thus run with the button still down, which is why the
        // flash hook and the modal poll start with ReleaseButtons().
        rawinput::Move(at);
        rawinput::Button(button, true);
        xdisplay::Handled();
        rawinput::Button(button, false);
        xdisplay::Handled();
    }

    // Keys reach the main window: Qt and the server both say so.
    bool cleanForKeys() const
    {
        // key() judges a key's effect only when all of this holds. An open menu, a modal window or
        // another focus would take the key, and an unchanged board would then say nothing about
        // the game.
        return !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
               QGuiApplication::focusWindow() == game->form->windowHandle() &&
               xdisplay::FocusWindow() == game->form->winId();
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (CellIndex i = 0; i < CellCount; ++i) {
            s.codes[i] = Cell(i)->Code();
            s.places[i] = Cell(i)->Position();
        }
        // Undo and rules are read from the action and the picture themselves, so the snapshot
        // holds what the player sees of them.
        s.selected = Model().SelectedCell();
        s.undo = Part<QAction>("Cancel_Move")->isEnabled();
        s.rules = Part<TRulesPicture>("Image1")->isVisible();
        return s;
    }

    static bool atStart()
    {
        // A fresh deal means the starting code and the home place in all 32 cells, and no
        // selection. Whether undo is offered is not looked at.
        for (CellIndex i = 0; i < CellCount; ++i)
            if (Cell(i)->Code() != StartCode(i) || !atHome(i))
                return false;
        return Model().SelectedCell() == -1;
    }

    // ---- the monkey's moves ----------------------------------------------

    void leftClickCell()
    {
        const CellIndex cell = pick(0, CellCount - 1);
        const QPoint at = cellPoint(cell);
        note(
            QStringLiteral("left click near cell %1 at (%2,%3)").arg(cell).arg(at.x()).arg(at.y()));
        click(at);
    }

    void placeCard()
    {
        // The first click should select and the second place, but neither is certain: the point
        // may hit a neighbour, and in 15 of 100 cases the target is drawn from the whole grid, so
        // it may be occupied. Wrong placements are wanted here, as they lead to the flashes and
        // the rule message.
        const CellIndex hand = randomHandCard();
        const CellIndex grid = randomGridCell(chance(0.85));
        note(QStringLiteral("place: click hand %1, then grid %2").arg(hand).arg(grid));
        click(cellPoint(hand));
        click(cellPoint(grid));
    }

    void otherButtonClick()
    {
        const int button = chance(0.5) ? xdisplay::Right : xdisplay::Middle;
        const QPoint at = chance(0.6) ? cellPoint(pick(0, CellCount - 1)) : clientPoint();
        note(QStringLiteral("button %1 click at (%2,%3)").arg(button).arg(at.x()).arg(at.y()));
        click(at, button);
    }

    void clickClient()
    {
        const QPoint at = clientPoint();
        note(QStringLiteral("left click at (%1,%2)").arg(at.x()).arg(at.y()));
        click(at);
    }

    void doubleClick()
    {
        const QPoint at = chance(0.7) ? cellPoint(pick(0, CellCount - 1)) : clientPoint();
        note(QStringLiteral("double click at (%1,%2)").arg(at.x()).arg(at.y()));
        rawinput::Move(at);
        // All four button events go out before any is handled, so the presses stand close enough
        // in time to count as a double click.
        for (int i = 0; i < 2; ++i) {
            rawinput::Button(xdisplay::Left, true);
            rawinput::Button(xdisplay::Left, false);
        }
        xdisplay::Handled();
    }

    void drag()
    {
        // Buttons 2 and 3 are the middle and right one in X's numbering; one drag in five uses
        // them.
        const int button = chance(0.8) ? xdisplay::Left : pick(2, 3);
        const QPoint from = chance(0.7) ? cellPoint(pick(0, CellCount - 1)) : clientPoint();
        QString path =
            QStringLiteral("drag button %1 from (%2,%3)").arg(button).arg(from.x()).arg(from.y());
        rawinput::Move(from);
        rawinput::Button(button, true);
        xdisplay::Handled();
        // One to four stops, each handled before the next, so the window sees separate moves and
        // not one jump from start to end. One stop in five may lie outside the window.
        for (int steps = pick(1, 4); steps > 0; --steps) {
            const QPoint to = chance(0.8) ? cellPoint(pick(0, CellCount - 1)) : anywherePoint();
            path += QStringLiteral(" to (%1,%2)").arg(to.x()).arg(to.y());
            rawinput::Move(to);
            xdisplay::Handled();
        }
        // Noted before the release, because handling the release can run further steps that write
        // notes of their own.
        note(path);
        rawinput::Button(button, false);
        xdisplay::Handled();
    }

    void hover()
    {
        for (int steps = pick(1, 5); steps > 0; --steps)
            rawinput::Move(chance(0.8) ? cellPoint(pick(0, CellCount - 1)) : anywherePoint());
        note(QStringLiteral("pointer moves"));
        xdisplay::Handled();
    }

    void wheel()
    {
        const QPoint at = clientPoint();
        // X reports the wheel as buttons: 4 and 5 are up and down, 6 and 7 left and right.
        const int button = pick(4, 7);
        note(QStringLiteral("wheel button %1 at (%2,%3)").arg(button).arg(at.x()).arg(at.y()));
        rawinput::Move(at);
        rawinput::Button(button, true);
        rawinput::Button(button, false);
        xdisplay::Handled();
    }

    void clickOutside()
    {
        const QRect window = form().frameGeometry();
        // The points lie left of and above the frame. The lower bound of 1 keeps pick()'s range
        // valid for a window that stands at the edge of the screen.
        const QPoint at(pick(0, std::max(1, window.left() - 2)),
                        pick(0, std::max(1, window.top() - 2)));
        note(QStringLiteral("left click outside at (%1,%2)").arg(at.x()).arg(at.y()));
        click(at);
    }

    void idle()
    {
        const int ms = pick(50, 800);
        note(QStringLiteral("idle %1 ms").arg(ms));
        xdisplay::Settle(ms);
    }

    // Opens a menu with a click on the bar and, mostly, chooses in it.
    void menu()
    {
        QMenu* top = chance(0.5) ? Part<QMenu>("Game") : Part<QMenu>("Help");
        const QPoint at = barPoint(top);
        note(QStringLiteral("click %1 on the bar")
                 .arg(top == Part<QMenu>("Game") ? "Game" : "Help"));
        click(at);
        // One draw decides: below 0.7 an item is chosen, from there to 0.85 Escape is pressed, and
        // the remaining 15 in 100 leave the menu as it is.
        const double r = std::uniform_real_distribution<double>(0, 1)(rng);
        if (r < 0.7)
            chooseInOpenMenu();
        else if (r < 0.85) {
            note(QStringLiteral("Escape"));
            rawinput::Tap(XK_Escape);
            xdisplay::Handled();
        }
        // else the menu stays open for whatever comes next
    }

    void chooseInOpenMenu()
    {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The click on the bar may leave nothing open, for instance when that menu is greyed, so
        // an absent popup is noted and is no failure.
        if (!popup) {
            note(QStringLiteral("(no menu open to choose in)"));
            return;
        }
        const QList<QAction*> actions = popup->actions();
        QAction* action = actions.value(pick<qsizetype>(0, actions.size() - 1));
        const QRect r = popup->actionGeometry(action);
        // The point may lie up to a third of the item's width from its centre, at the item's
        // middle height, so it stays on the chosen item.
        const QPoint at =
            popup->mapToGlobal(r.center() + QPoint(pick(-r.width() / 3, r.width() / 3), 0));
        // Noted before the click, since a choice that opens a dialog holds the click until the
        // dialog is closed.
        note(QStringLiteral("choose \"%1\"%2")
                 .arg(action->text(), action->isEnabled() ? "" : " (greyed)"));
        click(at);
    }

    // A key as the player presses it; in a known state its effect is checked.
    void key()
    {
        // Each modifier joins with chance 0.25, so the key starts out alone in 0.75 * 0.75 * 0.75,
        // about 42 of 100 cases. F2 takes 30 in 100, Delete 25, F10 10 and the list below 35; keys
        // from the list then drop their modifiers in 6 of 10 cases.
        const std::vector<unsigned long> modifierKeys{XK_Shift_L, XK_Control_L, XK_Alt_L};
        std::vector<unsigned long> mods;
        for (unsigned long m : modifierKeys)
            if (chance(0.25))
                mods.push_back(m);
        unsigned long sym;
        const double r = std::uniform_real_distribution<double>(0, 1)(rng);
        if (r < 0.3)
            sym = XK_F2;
        else if (r < 0.55)
            sym = XK_Delete;
        else if (r < 0.65)
            sym = XK_F10;
        else {
            static const unsigned long others[] = {
                XK_Escape,    XK_Return,  XK_space,     XK_Tab,  XK_Left,      XK_Right,
                XK_Up,        XK_Down,    XK_F1,        XK_F3,   XK_F4,        XK_F5,
                XK_F9,        XK_F11,     XK_F12,       XK_Home, XK_End,       XK_Insert,
                XK_BackSpace, XK_a,       XK_n,         XK_q,    XK_x,         XK_1,
                XK_Alt_L,     XK_Shift_L, XK_Control_L, XK_Menu, XK_KP_Delete, XK_KP_Enter};
            sym = others[pick<std::size_t>(0, std::size(others) - 1)];
            if (chance(0.6))
                mods.clear();
        }
        std::initializer_list<unsigned long> none{};
        QString name = rawinput::KeyName(sym);
        for (unsigned long m : mods)
            name.prepend(rawinput::KeyName(m) + QLatin1Char('+'));
        note(QStringLiteral("key %1").arg(name));

        // Ctrl+Alt with a function key is the X server's console switch: the
        // program gets another key symbol, as it would on any desktop.
        const bool consoleSwitch = std::count(mods.begin(), mods.end(), XK_Control_L) &&
                                   std::count(mods.begin(), mods.end(), XK_Alt_L) &&
                                   (sym == XK_F2 || sym == XK_F10);
        // A key during a placement's check is turned away, as the check's
        // own test shows; only keys after it are checked here.
        const bool known = cleanForKeys() && !consoleSwitch && GameBoard()->Accepting();
        // Everything the checks compare with is read before the key goes out, because the key
        // itself may change the menu's state, the board or the count of requests.
        const Snapshot before = snapshot();
        const bool gameUsable = Part<QMenu>("Game")->menuAction()->isEnabled();
        const int requestsBefore = terminateRequests;
        for (unsigned long m : mods)
            rawinput::Key(m, true);
        // The modifiers sit in a vector, which Tap() does not take, so they are pressed and
        // released around it here, the last one pressed being the first let go.
        rawinput::Tap(sym, none);
        for (auto it = mods.rbegin(); it != mods.rend(); ++it)
            rawinput::Key(*it, false);
        xdisplay::Handled();
        // The key has been sent all the same; in an unclear state it is just not judged.
        if (!known)
            return;
        ++keysChecked;

        // Only F2, Delete and F10 alone are the menu's; with a modifier the
        // window's key handler sees F2 and F10 and ignores Delete.
        const bool alone = mods.empty();
        // Keys of keyboard play, Shift allowed.
        const bool playKey = !std::count(mods.begin(), mods.end(), XK_Control_L) &&
                             !std::count(mods.begin(), mods.end(), XK_Alt_L);
        QString wrong;
        if (sym == XK_F2) {
            // With a modifier F2 must bring a new deal even while the Game menu is greyed, because
            // it does not go through the menu. Alone it depends on the menu: usable, a new deal;
            // greyed, no change at all.
            if (!alone || gameUsable) {
                if (!atStart())
                    wrong = QStringLiteral("did not start a new game");
            } else if (snapshot() != before)
                wrong = QStringLiteral("changed the board with the Game menu greyed");
        } else if (sym == XK_F10) {
            // Exactly one request, or none for F10 alone with the menu greyed. F10 through the
            // menu is counted by the Exit action's handler, with a modifier by eventFilter().
            const int expected = (!alone || gameUsable) ? 1 : 0;
            if (terminateRequests - requestsBefore != expected)
                wrong = QStringLiteral("asked to quit %1 times, expected %2")
                            .arg(terminateRequests - requestsBefore)
                            .arg(expected);
        } else if ((sym == XK_Delete || sym == XK_KP_Delete) && alone && gameUsable &&
                   before.undo) {
            // The keypad's Delete (Num Lock off) is the same key to the game.
            const CellIndex source = Model().LastMove().SourceCell,
                            target = Model().LastMove().TargetCell;
            // LastMove() is read after the key, so it has to name the undone move still. The card
            // must be back home, its grid cell empty and a second undo not on offer.
            if (!atHome(source) || Cell(target)->Code() != EmptySlot ||
                Part<QAction>("Cancel_Move")->isEnabled())
                wrong = QStringLiteral("did not undo the last placement");
        } else if (playKey && sym == XK_Escape) {
            // Keyboard play: Escape puts the rules away, or else drops the
            // selection.
            Snapshot expected = before;
            // One Escape does one thing: with the rules up, the selection must survive it.
            if (before.rules)
                expected.rules = false;
            else
                expected.selected = -1;
            if (snapshot() != expected)
                wrong = QStringLiteral("did not put away the rules or drop the selection");
        } else if (playKey && (sym == XK_space || sym == XK_Return || sym == XK_KP_Enter) &&
                   before.rules) {
            Snapshot expected = before;
            expected.rules = false;
            if (snapshot() != expected)
                wrong = QStringLiteral("did only put away the rules");
        } else if (playKey && (sym == XK_space || sym == XK_Return || sym == XK_KP_Enter) &&
                   !before.rules) {
            // A left press on the focused cell: checked with the board's
            // invariants, as a click is.
        } else if (sym != XK_F2 && snapshot() != before && !QApplication::activePopupWidget()) {
            // Keys with no branch of their own end here, among them Delete with a modifier, with
            // nothing to undo or with the menu greyed. They must leave the snapshot as it was; a
            // key that opened a menu is excused.
            wrong = QStringLiteral("changed the board");
        }
        if (!wrong.isEmpty())
            failures << report(QStringLiteral("key %1 %2").arg(name, wrong));
    }

    // Makes sure of a fresh deal with a real key, as a responsiveness check.
    bool resetByKey()
    {
        // A key during a placement's check is turned away.
        if (!QTest::qWaitFor([] { return GameBoard()->Accepting(); }, xdisplay::WaitTime))
            return false;
        // An open menu would take F2, so menus are closed first. Five attempts bound the loop
        // should one refuse to go.
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            rawinput::Tap(XK_Escape);
            xdisplay::Handled();
        }
        // Plain F2 works through the Game menu and so needs it enabled; Shift+F2 reaches the
        // window's key handler in either case. The chance is drawn only when both ways are open.
        const bool plain = Part<QMenu>("Game")->menuAction()->isEnabled() && chance(0.5);
        note(plain ? QStringLiteral("reset: F2") : QStringLiteral("reset: Shift+F2"));
        if (plain)
            rawinput::Tap(XK_F2);
        else
            rawinput::Tap(XK_F2, {XK_Shift_L});
        xdisplay::Handled();
        ++resets;
        return atStart();
    }

    // A fresh deal, then a whole solution placed with real clicks.
    void playWin()
    {
        if (!resetByKey()) {
            failures << report(QStringLiteral("F2 did not bring a fresh deal before a win"));
            return;
        }
        // The fresh deal does not count on the rules being gone: the picture is clicked away
        // first, so that the clicks below reach the cells.
        if (Part<TRulesPicture>("Image1")->isVisible()) {
            note(QStringLiteral("click the rules away"));
            click(clientPoint());
        }
        std::vector<CellIndex> order;
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g)
            order.push_back(g);
        // Any order will do, since cards of a correct solution do not conflict with each other at
        // any stage of filling the grid.
        std::shuffle(order.begin(), order.end(), rng);
        note(QStringLiteral("a whole solution"));
        for (CellIndex g : order) {
            // After a fresh deal each card lies in the hand cell its code gives: card 9 is suit 2,
            // rank 1, so it is fetched from cell 1 * 4 + 2 = 6.
            click(game->CellPoint(HomeCellOf(SolutionCard(g))));
            click(game->CellPoint(g));
        }
        // Looked at straight after the last click, while the banner's timer should still be
        // running.
        if (!Part<QTimer>("Timer1")->isActive() || Model().ConflictCount() != 0) {
            failures << report(QStringLiteral("a whole correct solution did not start the banner"));
            return;
        }
        ++wins;
        if (chance(0.5))
            watchFireworks();
    }

    // Lets the banner run out and the fireworks draw for a while.
    void watchFireworks()
    {
        note(QStringLiteral("wait for the fireworks"));
        // The banner gets 5 seconds to end; then the fireworks area must have become visible.
        if (!QTest::qWaitFor([this] { return Part<TFireworks>("PaintBox1")->isVisible(); }, 5000)) {
            failures << report(QStringLiteral("the banner did not hand over to the fireworks"));
            return;
        }
        // The player watches for a while; the shells are then sure to come,
        // however slow the machine.
        xdisplay::Settle(pick(300, 1200));
        // Tells whether there is anything to see: a single pixel on the screen that is not the
        // plain background is enough. If the rules picture was opened or the fireworks have ended
        // meanwhile, nothing can be expected of the area, and that counts as done.
        const auto drawn = [this] {
            if (Part<TRulesPicture>("Image1")->isVisible() ||
                !Part<TFireworks>("PaintBox1")->isVisible())
                return true;
            xdisplay::Drawn();
            const QImage area = xdisplay::Grab(QRect(global(Part<TFireworks>("PaintBox1")->pos()),
                                                     Part<TFireworks>("PaintBox1")->size()));
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    if (area.pixel(x, y) != Green)
                        return true;
            return false;
        };
        if (!QTest::qWaitFor(drawn, xdisplay::WaitTime))
            failures << report(QStringLiteral("the fireworks area stayed plain green"));
    }

    // The kinds of event and how often each comes, out of the sum.
    struct Kind {
        const char* name;
        // A share, not a percentage. The weights below add up to 92.4, so a placement comes in
        // about 15 of 100 events and a whole solution about once in 231.
        double weight;
        void (Monkey::*run)();
        // Filled by oneEvent() for the closing report. The time includes flashes and modal windows
        // that ran inside the event.
        qint64 count = 0, ms = 0;
    };
    std::vector<Kind> kinds{
        {"left click on a cell", 22, &Monkey::leftClickCell},
        {"placement", 14, &Monkey::placeCard},
        {"right/middle click", 5, &Monkey::otherButtonClick},
        {"left click anywhere", 6, &Monkey::clickClient},
        {"double click", 6, &Monkey::doubleClick},
        {"drag", 6, &Monkey::drag},
        {"pointer moves", 5, &Monkey::hover},
        {"wheel", 1, &Monkey::wheel},
        {"click outside", 1, &Monkey::clickOutside},
        {"idle", 1, &Monkey::idle},
        {"key", 13, &Monkey::key},
        {"menu", 12, &Monkey::menu},
        {"whole solution", 0.4, &Monkey::playWin},
    };
    // Position of "idle" in kinds, counted from 0. An entry put in before it or a change of order
    // has to be followed here, or another kind would get the raised weight.
    static constexpr std::size_t IdleKind = 9;

    void oneEvent()
    {
        ++events;
        // While a celebration runs, wait for it more often.
        const bool celebrating =
            Part<QTimer>("Timer1")->isActive() || Part<QTimer>("ShellTimer")->isActive();
        // A copy for this draw, so that the raised weight of idling, 8 of then 99.4 in place of 1
        // of 92.4, ends with the celebration.
        std::vector<double> weights;
        for (const Kind& k : kinds)
            weights.push_back(k.weight);
        if (celebrating)
            weights[IdleKind] = 8;
        // Held by reference for the time and count below. That works because kinds is not resized
        // while the monkey runs, even when this event sets off nested ones.
        Kind& kind =
            kinds[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng)];
        QElapsedTimer spent;
        spent.start();
        (this->*kind.run)();
        kind.ms += spent.elapsed();
        ++kind.count;
    }

    // ---- inside the flashes ----------------------------------------------

    // Real input sent as a flash step shows, taken during its pause.
    void injectDuringCheck()
    {
        // Menu choices weigh more: they are what can run inside the check.
        std::discrete_distribution<int> kind({2, 1, 1, 1, 1, 3, 1, 1});
        QString what;
        auto point = [this](CellIndex c) {
            // Ten pixels in from the left is inside the 35 or 36 that a right neighbour leaves
            // uncovered, so the point hits the intended hand card even in a full row.
            const CellPosition p = HomePositions[c];
            return global(QPoint(p.Left + 10, p.Top + 40));
        };
        // The press that placed the card is still down; the player has let
        // go of it by now.
        rawinput::ReleaseButtons();
        // The weights add up to 11, so a click on the bar comes in 3 of 11 cases and Escape, the
        // default, in 1. Choices here are drawn from hookRng, which leaves the main sequence
        // alone.
        switch (kind(hookRng)) {
        case 0: {
            const CellIndex c = std::uniform_int_distribution<int>(0, CellCount - 1)(hookRng);
            rawinput::Move(point(c));
            rawinput::Button(xdisplay::Left, true);
            rawinput::Button(xdisplay::Left, false);
            what = QStringLiteral("click cell %1").arg(c);
            break;
        }
        case 1:
            rawinput::Tap(XK_F2);
            what = QStringLiteral("F2");
            break;
        case 2:
            rawinput::Tap(XK_Delete);
            what = QStringLiteral("Delete");
            break;
        case 3:
            rawinput::Tap(XK_F2, {XK_Shift_L});
            what = QStringLiteral("Shift+F2");
            break;
        case 4:
            // With a modifier F10 goes to the window's key handler; eventFilter() counts it there
            // and keeps it from ending the run.
            rawinput::Tap(XK_F10, {XK_Control_L});
            what = QStringLiteral("Ctrl+F10");
            break;
        case 5: {
            QMenuBar* bar = form().menuBar();
            QMenu* top = (hookRng() & 1) ? Part<QMenu>("Game") : Part<QMenu>("Help");
            rawinput::Move(bar->mapToGlobal(bar->actionGeometry(top->menuAction()).center()));
            rawinput::Button(xdisplay::Left, true);
            rawinput::Button(xdisplay::Left, false);
            what = QStringLiteral("click on the bar");
            // Half the time the click is left in the queue for the handling at the end of this
            // method, and no choice follows it.
            if (hookRng() & 1)
                break;
            // The menu opens now, so that the choice made next runs inside
            // the check.
            xdisplay::Handled();
            [[fallthrough]];
        }
        case 6: {
            // Reached by its own draw or from the bar click above; hence the text is appended to
            // what. By its own draw it needs a menu that was already open.
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                what += QStringLiteral(" (no menu open)");
                break;
            }
            const QList<QAction*> actions = popup->actions();
            QAction* action = actions.value(
                std::uniform_int_distribution<qsizetype>(0, actions.size() - 1)(hookRng));
            rawinput::Move(popup->mapToGlobal(popup->actionGeometry(action).center()));
            rawinput::Button(xdisplay::Left, true);
            rawinput::Button(xdisplay::Left, false);
            what += QStringLiteral(" choose \"%1\"").arg(action->text());
            break;
        }
        default:
            rawinput::Tap(XK_Escape);
            what = QStringLiteral("Escape");
            break;
        }
        ++injected;
        note(QStringLiteral("  (during the flashes) %1").arg(what));
        // Handled here, between two flash steps, as the check's own pump
        // would.
        xdisplay::Handled();
    }

    // ---- modal windows ----------------------------------------------------

    // Answers message boxes and closes About dialogs, after sending them (and
    // the blocked main window) a few real events of their own. A window is
    // acted on once the server shows it and Qt knows it is exposed.
    // Each answer is handled before the next poll, so a window still up then
    // did not go with it, and gets the plain answer: the number of choices
    // made here depends on what the game did, not on the clock.
    void pollModal()
    {
        // Nothing may return between setting the flag and clearing it at the end: the poll would
        // stay off and the two generators would remain swapped.
        if (inModalPoll)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->windowHandle() ||
            !modal->windowHandle()->isExposed() ||
            xdisplay::FindWindows(modal->windowTitle()).isEmpty())
            return;
        inModalPoll = true;
        // Its own generator: when the poll runs depends on the clock.
        std::swap(rng, modalRng);
        auto* box = qobject_cast<QMessageBox*>(modal);
        auto* about = dynamic_cast<TAboutForm*>(modal);
        // Done once per window: reset the tries, take the snapshot and judge what kind of window
        // it is. Later polls of the same window go straight to answering it.
        if (modal != modalSeen) {
            modalSeen = modal;
            modalTries = 0;
            modalBefore = snapshot();
            // Counts windows that came up while a placement was still being checked, to show in
            // the report that this case was reached.
            if (!GameBoard()->Accepting())
                ++modalsInCheck;
            if (box) {
                ++boxes;
                note(QStringLiteral("  message box \"%1\"").arg(box->windowTitle()));
                // Caption and text must match exactly. The message also belongs to a count of
                // exactly two conflicts, and to a moment when the board takes input again.
                if (box->windowTitle() != RuleCaption || box->text() != RuleMessage)
                    failures << report(QStringLiteral("unexpected message box \"%1\": %2")
                                           .arg(box->windowTitle(), box->text()));
                else if (Model().ConflictCount() != 2 || !GameBoard()->Accepting())
                    failures << report(QStringLiteral("rule message with a count of %1")
                                           .arg(Model().ConflictCount()));
            } else if (about) {
                ++abouts;
                note(QStringLiteral("  About dialog open"));
            } else {
                // An unknown window is a failure but is still answered below, so that the event
                // behind it can end and the failure be reported after the burst.
                failures << report(
                    QStringLiteral("unexpected modal window \"%1\"").arg(modal->windowTitle()));
            }
        }
        // The press that opened it may still be down; the player lets go.
        rawinput::ReleaseButtons();
        xdisplay::Handled();
        // Poked at the first poll alone, so each window gets one round of extra events however
        // long it stays.
        if (modalTries == 0)
            poke(modal);
        // The pokes may have closed it (Return or Escape to a box).
        if (modal->isVisible()) {
            ++modalTries;
            dismiss(modal, box);
        }
        // Handed back before the flag is cleared, so the advanced state goes to modalRng and the
        // event that was interrupted finds rng where it left it.
        std::swap(rng, modalRng);
        inModalPoll = false;
    }

    // A few events while a modal window is up: the main window must not move.
    void poke(QWidget* modal)
    {
        // None to three events. Of 100, about 40 click at a cell behind the window, 30 inside the
        // window, 15 press Shift+F2 and 15 click the menu bar.
        for (int n = pick(0, 3); n > 0; --n) {
            const double r = std::uniform_real_distribution<double>(0, 1)(rng);
            if (r < 0.4) {
                const QPoint at = cellPoint(pick(0, CellCount - 1));
                note(QStringLiteral("  (modal up) click near a cell at (%1,%2)")
                         .arg(at.x())
                         .arg(at.y()));
                click(at);
            } else if (r < 0.7) {
                const QPoint at = modal->mapToGlobal(
                    QPoint(pick(0, modal->width() - 1), pick(0, modal->height() - 1)));
                note(QStringLiteral("  (modal up) click inside it at (%1,%2)")
                         .arg(at.x())
                         .arg(at.y()));
                click(at, chance(0.8) ? xdisplay::Left : xdisplay::Right);
            } else if (r < 0.85) {
                note(QStringLiteral("  (modal up) Shift+F2"));
                rawinput::Tap(XK_F2, {XK_Shift_L});
                xdisplay::Handled();
            } else {
                note(QStringLiteral("  (modal up) click on the bar"));
                click(barPoint(chance(0.5) ? Part<QMenu>("Game") : Part<QMenu>("Help")));
            }
        }
        // Compared only while the window is still up: once a poke has closed it, the game goes on
        // and may rightly change the board.
        if (modal->isVisible() && snapshot() != modalBefore)
            failures << report(QStringLiteral("the board changed behind a modal window"));
    }

    void dismiss(QWidget* modal, QMessageBox* box)
    {
        if (box) {
            // Null if the box has no button; then only the key answers remain.
            QAbstractButton* ok = box->buttons().value(0);
            const double r = std::uniform_real_distribution<double>(0, 1)(rng);
            // On the first try Return and Escape get 20 in 100 each and the click the rest. A box
            // that is still there at the next poll gets the click at once.
            if (modalTries == 1 && r < 0.2) {
                note(QStringLiteral("  answer with Return"));
                rawinput::Tap(XK_Return);
                xdisplay::Handled();
            } else if (modalTries == 1 && r < 0.4) {
                note(QStringLiteral("  answer with Escape"));
                rawinput::Tap(XK_Escape);
                xdisplay::Handled();
            } else if (ok) {
                note(QStringLiteral("  answer with a click on OK"));
                click(ok->mapToGlobal(ok->rect().center()));
            }
            return;
        }
        // The dialog has no button and no window manager gives it a close
        // box here; Escape does not close it either.
        if (modalTries == 1 && chance(0.3)) {
            // This leaves the dialog open. At the next poll modalTries is 2, so the branch is
            // passed over and close() ends it.
            note(QStringLiteral("  Escape to the About dialog"));
            rawinput::Tap(XK_Escape);
            xdisplay::Handled();
            return;
        }
        note(QStringLiteral("  close the dialog"));
        modal->close();
    }

    // ---- invariants -------------------------------------------------------

    QString boardInvariant()
    {
        // Returns the first rule found broken, or an empty string. It describes the board at rest,
        // so checkAfterBurst() waits for a running placement check to end before calling it.
        if (!GameBoard()->Accepting())
            return QStringLiteral("!GameBoard()->Accepting() set between events");
        if (!form().isVisible())
            return QStringLiteral("the window was closed");
        // The game's own invariant, and the board showing the game.
        if (const char* broken = Model().Broken())
            return QStringLiteral("the game model is broken: %1").arg(QLatin1String(broken));
        // The widgets keep their own code and place beside the model's, and the two must agree for
        // each cell.
        for (CellIndex i = 0; i < CellCount; ++i) {
            if (Cell(i)->Code() != Model().Code(i))
                return QStringLiteral("cell %1 shows %2, the game has %3")
                    .arg(i)
                    .arg(int(Cell(i)->Code()))
                    .arg(int(Model().Code(i)));
            if (!(Cell(i)->Position() == Model().Position(i)))
                return QStringLiteral("cell %1 stands elsewhere than the game has it").arg(i);
        }
        // Selection, undo and menus.
        if (Model().SelectedCell() != -1)
            everSelected = true;
        // The arrow is expected only up to the first selection; after it the board has to keep a
        // cursor of its own.
        if (everSelected && GameBoard()->cursor().shape() == Qt::ArrowCursor)
            return QStringLiteral("the pointer went back to the arrow");
        if (Part<QAction>("Cancel_Move")->isEnabled() != Model().UndoAvailable())
            return QStringLiteral("the Undo item does not follow the game");
        // The menu must be greyed exactly while the rules are shown, so equal values mean that one
        // of the two was missed.
        if (Part<QMenu>("Game")->menuAction()->isEnabled() ==
            Part<TRulesPicture>("Image1")->isVisible())
            return QStringLiteral("Game menu availability does not follow the rules picture");
        const bool fireworks = Part<TFireworks>("PaintBox1")->isVisible();
        // Three things go together: the fireworks area visible, its shell timer running and the
        // Help menu greyed.
        if (Part<QMenu>("Help")->menuAction()->isEnabled() == fireworks ||
            Part<QTimer>("ShellTimer")->isActive() != fireworks)
            return QStringLiteral("Help menu, fireworks area and shell timer disagree");
        const GridCodes grid = Model().Grid();
        // A full grid without conflicts must be celebrated, by the banner's timer or by the
        // fireworks, and nothing else may be. The check works both ways, so it also finds a
        // celebration left over from an earlier deal.
        const bool solved = GridFull(grid) && ScanConflicts(grid).empty();
        const bool celebrating = Part<QTimer>("Timer1")->isActive() || fireworks;
        if (solved != celebrating)
            return solved ? QStringLiteral("a solved grid without a celebration")
                          : QStringLiteral("a celebration without a solved grid");
        if (celebrating && Part<QAction>("Cancel_Move")->isEnabled())
            return QStringLiteral("the winning move can be undone");
        // No cell left inverted: every picture is the strip's picture of its code.
        for (CellIndex i = 0; i < CellCount; ++i) {
            const CardCode c = Cell(i)->Code();
            // A card left in its flash colours would differ from the strip here. A blank cell must
            // have no picture at all, and its code is not used as an index.
            const QImage& picture = Cell(i)->Picture();
            if (c == Blank ? !picture.isNull() : rgb(picture) != strip[c])
                return QStringLiteral("cell %1 does not show the picture of code %2")
                    .arg(i)
                    .arg(int(c));
        }
        return {};
    }

    // What the screen shows where nothing covers the cells.
    QString screenMismatch()
    {
        const bool banner = Part<QTimer>("Timer1")->isActive();
        const bool fireworks = Part<TFireworks>("PaintBox1")->isVisible();
        // The rules and the banner may cover cells, so there is nothing to compare; an empty
        // string means no mismatch was found, not that a comparison took place.
        if (Part<TRulesPicture>("Image1")->isVisible() || banner)
            return {};
        const QRect client = game->ClientRect();
        // Any other visible window over the client area, such as an open menu, would be in the
        // grab as well.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != game->form.get() && w->isVisible() && w->frameGeometry().intersects(client))
                return {};
        // Counted past the early returns, so the report gives the number of screens really
        // compared.
        ++screenChecks;
        const QImage screen = xdisplay::Grab(client);
        // The keyboard's focus mark is drawn over the cells; what it covers
        // is left out of the comparison.
        const QRect mark = GameBoard()->FocusMarkArea();
        // Compares one rectangle of the screen with its picture. The focus mark is moved into the
        // card's own coordinates, and the part they share is painted black in both images, which
        // takes it out of the comparison. A mark starting at x 260 begins 4 pixels into a card at
        // 256.
        const auto shows = [&](const CellPosition p, QImage expected) {
            QImage shown = screen.copy(p.Left, p.Top, expected.width(), expected.height());
            const QRect covered = mark.translated(-p.Left, -p.Top) & expected.rect();
            if (!covered.isEmpty()) {
                // Both are brought to one format with plain colours first, so that the same value
                // written to both gives equal pixels.
                shown = shown.convertToFormat(QImage::Format_RGB32);
                expected = expected.convertToFormat(QImage::Format_RGB32);
                for (QImage* image : {&shown, &expected})
                    for (int y = covered.top(); y <= covered.bottom(); ++y)
                        for (int x = covered.left(); x <= covered.right(); ++x)
                            image->setPixel(x, y, 0);
            }
            return shown == expected;
        };
        for (CellIndex g = FirstGridCell; g <= LastGridCell; ++g) {
            const CellPosition p = HomePositions[g];
            if (!shows(p, strip[Cell(g)->Code()]))
                return QStringLiteral("grid cell %1 on screen is not the picture of %2")
                    .arg(g)
                    .arg(int(Cell(g)->Code()));
        }
        // While the fireworks are up, the grid is still compared but the hand is not.
        if (fireworks)
            return {};
        for (CellIndex h = 0; h < HandCells; ++h) {
            const CardCode c = Cell(h)->Code();
            // Emptied hand cells and cards away from home have no picture to expect at this place.
            if (!atHome(h) || !IsCard(c))
                continue;
            const CellPosition p = HomePositions[h];
            // The right neighbour is drawn over this card, so only the strip it leaves free is
            // compared: 35 or 36 pixels, or the full width.
            const int w = visibleWidth(h);
            if (!shows(p, strip[c].copy(0, 0, w, layout::CardHeight)))
                return QStringLiteral("hand cell %1 on screen is not the picture of %2")
                    .arg(h)
                    .arg(int(c));
        }
        return {};
    }

    void checkAfterBurst()
    {
        // QFAIL and QVERIFY2 return from this method, not from the test, so each caller must ask
        // QTest::currentTestFailed() afterwards and stop.
        ++bursts;
        // A placement's check runs on after the event that made it.
        if (!QTest::qWaitFor([] { return GameBoard()->Accepting(); }, xdisplay::WaitTime))
            QFAIL(qPrintable(report(QStringLiteral("the placement check did not end"))));
        // These two count bursts that ended during a celebration, so one long celebration can be
        // counted several times.
        if (Part<QTimer>("Timer1")->isActive())
            ++banners;
        if (Part<TFireworks>("PaintBox1")->isVisible())
            ++fireworksSeen;
        // The model and the widgets are judged before the screen: a wrong code is then reported as
        // such and not as a wrong picture.
        const QString board = boardInvariant();
        if (!board.isEmpty())
            QFAIL(qPrintable(report(board)));
        // The paints the last events asked for are on the screen first.
        xdisplay::Drawn();
        const QString screen = screenMismatch();
        if (!screen.isEmpty())
            QFAIL(qPrintable(report(screen)));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n----\n"))));
    }

protected:
    // F10 with modifiers reaches the window's key handler, which would quit.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The test for game comes first, because form() dereferences it.
        if (game && watched == &form() && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // F10 that the menu claims is let through and counted by the Exit action's handler.
            // The rest is counted here and swallowed, so one key press makes one request either
            // way.
            if (key->key() == Qt::Key_F10 && !form().MenuShortcut(key->keyCombination())) {
                ++terminateRequests;
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private slots:
    void initTestCase()
    {
        seed = static_cast<std::uint64_t>(envNumber("PASYANS_MONKEY_SEED", DefaultSeed));
        seconds = envNumber("PASYANS_MONKEY_SECONDS", DefaultSeconds);
        maxEvents = envNumber("PASYANS_MONKEY_EVENTS", -1);
        rng.seed(seed);
        // Combined with a different constant each, one printed seed gives the three generators
        // different starting points and still fixes all of them.
        hookRng.seed(seed ^ 0x9E3779B97F4A7C15ull);
        modalRng.seed(seed ^ 0xD1B54A32D192ED03ull);
        // This generator takes 32 bits, so the lower half of the seed decides the game's own
        // draws.
        gameRng.seed(static_cast<std::uint32_t>(seed));
        std::printf("monkey seed: %llu seconds: %lld\n", static_cast<unsigned long long>(seed),
                    static_cast<long long>(seconds));
        std::fflush(stdout);
    }

    void randomEvents()
    {
        // Qt's message handler is a plain function pointer, so the lambda cannot capture anything;
        // it reaches the object and the former handler through statics. Messages are still passed
        // on to that handler.
        static Monkey* self = this;
        static QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
                    self->warnings << text;
                if (previous)
                    previous(type, context, text);
            });

        // Installed before the game is made, so that its first draws are repeatable too. The mask
        // keeps 31 bits, which makes the number 0 or more.
        SetRandomSource([this] { return static_cast<std::int32_t>(gameRng() & 0x7FFFFFFF); });
        game = std::make_unique<GameFixture>();
        connect(Part<TFlashSequence>("Flashes"), &TFlashSequence::stepShown, this,
                [this](int step, int count) {
                    ++flashSteps;
                    // The last step's pause belongs to the check only when a message
                    // or a fresh deal follows it.
                    if (step < count && GameBoard()->Accepting())
                        failures << report(
                            QStringLiteral("a flash step outside the placement check"));
                    if (std::uniform_real_distribution<double>(0, 1)(hookRng) < 0.15)
                        injectDuringCheck();
                });
        // Runs up to and including EmptySlot, the highest index the strip has.
        for (int c = 0; c <= EmptySlot; ++c) {
            strip[c] = rgb(GameBoard()->ImageList1().Picture(c));
        }

        // Quitting is recorded, not done: the run goes on. The menu's command
        // is taken off the window, and the window's key handler is stood in
        // for where it would quit (eventFilter).
        disconnect(Part<QAction>("Exit"), &QAction::triggered, &form(), nullptr);
        // Takes the place of the window's own connection, which has to be removed first or
        // choosing Exit would still quit.
        connect(Part<QAction>("Exit"), &QAction::triggered, this, [this] { ++terminateRequests; });
        form().installEventFilter(this);
        connect(Part<QAction>("Rules"), &QAction::triggered, this, [this] { ++rulesShown; });
        connect(Part<QAction>("Prompt"), &QAction::triggered, this, [this] { ++hinted; });
        connect(Part<QAction>("New_game"), &QAction::triggered, this, [this] { ++newGames; });

        // The timer also fires in the nested loop of a modal window. That is what lets pollModal()
        // answer a window while the event that opened it is still waiting.
        connect(&modalPoll, &QTimer::timeout, this, &Monkey::pollModal);
        modalPoll.start(5);
        game->RestPointer();

        QElapsedTimer clock;
        clock.start();
        // The clock is read between bursts, so a run goes over its time by up to one burst. The
        // event limit is tested inside the burst as well: with a limit of 12 the run stops after
        // event 12, and the checks follow at once.
        while (clock.elapsed() < seconds * 1000 && (maxEvents < 0 || events < maxEvents)) {
            for (int n = pick(5, 30); n > 0 && (maxEvents < 0 || events < maxEvents); --n)
                oneEvent();
            checkAfterBurst();
            if (QTest::currentTestFailed())
                return;
            // One burst in twenty is followed by a fresh deal, which is checked like a burst;
            // boards would otherwise mostly stay crowded.
            if (chance(0.05)) {
                if (!resetByKey())
                    QFAIL(qPrintable(report(QStringLiteral("F2 did not bring a fresh deal"))));
                checkAfterBurst();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // The window still answers after all that.
        if (!resetByKey())
            QFAIL(qPrintable(report(QStringLiteral("F2 did not bring a fresh deal at the end"))));
        checkAfterBurst();
        // Stopped before the report, so that its counters no longer change.
        modalPoll.stop();
        const double took = clock.elapsed() / 1000.0;
        std::printf(
            "monkey seed: %llu events: %lld seconds: %.1f bursts: %lld screen checks: %d\n"
            "  wins: %d banner seen: %d fireworks seen: %d rules shown: %d hinted deals: %d "
            "new games by menu/F2: %d resets: %d\n"
            "  message boxes: %lld about dialogs: %lld flash steps: %lld events during "
            "flashes: %lld (modal windows opened there: %d) quit requests: %d keys checked: %d\n",
            static_cast<unsigned long long>(seed), static_cast<long long>(events), took,
            static_cast<long long>(bursts), screenChecks, wins, banners, fireworksSeen, rulesShown,
            hinted, newGames, resets, static_cast<long long>(boxes), static_cast<long long>(abouts),
            static_cast<long long>(flashSteps), static_cast<long long>(injected), modalsInCheck,
            terminateRequests, keysChecked);
        for (const Kind& k : kinds)
            std::printf("  %-22s %6lld events %7lld ms\n", k.name, static_cast<long long>(k.count),
                        static_cast<long long>(k.ms));
        std::fflush(stdout);
        // The run must be long enough to have met F10 or Exit: F10 keys alone come in about 1.4 of
        // 100 events, 13 of 92.4 for a key and a tenth of those for F10.
        QVERIFY2(terminateRequests > 0, "F10 never asked to quit");
        // Qt's warnings are gathered over the whole run and judged last, so one warning does not
        // cut short the search for broken rules.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        // The poll reads the game's board, so it ends before the game goes. The random source is
        // cleared after that, as it uses this object's generator.
        modalPoll.stop();
        game.reset();
        SetRandomSource({});
    }
};

QTEST_MAIN(Monkey)
#include "tst_monkey.moc"
