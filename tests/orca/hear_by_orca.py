# SPDX-License-Identifier: MIT
"""Runs the game with a real screen reader on the session's accessibility
bus and checks what it says: the window title at the start, the menu bar on
the first Alt and a command with its shortcut, then a whole game played
from the keyboard: the focused cells, a selection, a placement and its
check, a clash with both its cards, an undo, the rules read out, the win,
a new game and a hinted deal. Prints each key and what was said.

usage: hear_by_orca.py <game program>
Set PASYANS_ORCA_DEBUG to a file name for the reader's own debug log.
"""

import os
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

TITLE = 'Пасьянс "Брезальный торвиль"'
# Generous: the machine running the tests may be busy. Only turns a hang
# into a failure.
TIMEOUT = float(os.environ.get("PASYANS_ORCA_TIMEOUT", "120"))
HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    pass


class Speech:
    """What the screen reader said, a line each, as it says it."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.seen = 0  # lines already matched or passed over

    def _read(self):
        with open(self.path, encoding="utf-8") as f:
            self.lines = f.read().splitlines()

    def mark(self):
        """Later waits look only at what is said from now on; returns where
        that starts."""
        self._read()
        self.seen = len(self.lines)
        return self.seen

    def wait_for(self, phrase, what, process):
        """Waits for a line said since the last match or mark that holds
        phrase, and returns it."""
        def found():
            self._read()
            for index in range(self.seen, len(self.lines)):
                if phrase in self.lines[index]:
                    self.seen = index + 1
                    return self.lines[index]
            return None
        return wait_until(found, what, process)


RANKS = ["Туз", "Король", "Дама", "Валет"]
SUITS = ["треф", "пик", "червей", "бубён"]


def card_name(code):
    return f"{RANKS[code % 4]} {SUITS[code // 4]}"


def home_cell(code):
    return 4 * (code % 4) + code // 4


def place(slot):
    return f"ряд {(slot - 16) // 4 + 1}, столбец {(slot - 16) % 4 + 1}"


def solution_card(slot):
    # Suit r xor c and rank r xor 2c: no row or column repeats either.
    r, c = (slot - 16) // 4, (slot - 16) % 4
    return 4 * (r ^ c) + (r ^ [0, 2, 3, 1][c])


class Board:
    """Where the keyboard's focus is and which hand cards are still at home,
    to find how many Tabs reach a cell."""

    def __init__(self):
        self.home = set(range(16))
        self.focus = None

    def tabs_to(self, cell):
        order = sorted(self.home) + list(range(16, 32))
        if self.focus is None:
            return order.index(cell) + 1
        return (order.index(cell) - order.index(self.focus)) % len(order)


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True,
                            timeout=TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout.split()


def shown_windows():
    # The game's windows that are mapped: the main window, and a menu while
    # it is open.
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "pasyans"],
                            capture_output=True, text=True, timeout=TIMEOUT)
    return len(result.stdout.split())


class MenuBar:
    """The menu bar's titles as the accessibility bus has them, to see when
    the menu bar has the keyboard."""

    def __init__(self):
        self.titles = None

    def _find(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]:
            if app is None:
                continue
            for window in [app.getChildAtIndex(i) for i in range(app.childCount)]:
                if window is None or window.name != TITLE:
                    continue
                # Every answer straight from the game.
                app.set_cache_mask(Atspi.Cache.NONE)
                for child in [window.getChildAtIndex(i) for i in range(window.childCount)]:
                    if child.getRole() == pyatspi.ROLE_MENU_BAR:
                        return [child.getChildAtIndex(i) for i in range(child.childCount)]
        return None

    def left(self):
        """No title has the keyboard: the menu bar is out of its keyboard
        mode."""
        try:
            if self.titles is None:
                self.titles = self._find()
            return self.titles is not None and not any(
                t.getState().contains(pyatspi.STATE_FOCUSED) for t in self.titles)
        except GLib.Error:
            return False


def wait_until(condition, what, process):
    """Waits until condition() gives a true value and returns it."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = condition()
        if value:
            return value
        if process.poll() is not None:
            raise Failure(f"the game ended while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def start_orca(work, heard, env):
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    shutil.copy(os.path.join(HERE, "orca-customizations.py"), prefs)
    command = ["orca", "--user-prefs", prefs]
    # The reader's own log is long and slows it down: only when asked for.
    if os.environ.get("PASYANS_ORCA_DEBUG"):
        command += ["--debug-file", os.environ["PASYANS_ORCA_DEBUG"]]
    log = open(os.path.join(work, "orca.log"), "w")
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)


def play(game, speech, transcript):
    menu_bar = MenuBar()

    def key(name, phrase, what, times=1):
        """Presses a key and waits for what it makes the reader say; the
        transcript gets everything said meanwhile."""
        start = speech.mark()
        xdotool("key", *[name] * times)
        line = speech.wait_for(phrase, what, game)
        transcript.append((name if times == 1 else f"{name} x{times}",
                           speech.lines[start:speech.seen]))
        return line

    def then(phrase, what):
        """Waits for more said after the last key."""
        start = speech.seen
        line = speech.wait_for(phrase, what, game)
        transcript[-1][1].extend(speech.lines[start:speech.seen])
        return line

    transcript.append(("(start)", [speech.wait_for(TITLE, "the window title", game)]))

    # The first Alt after start-up enters the menus: the About dialog is
    # reached through them.
    hear_about(game, speech, lambda key, line: transcript.append((key, line.split(" | "))))
    # Without a window manager nobody gives the main window the keyboard back.
    window = xdotool("search", "--onlyvisible", "--name", TITLE)[0]
    xdotool("windowfocus", "--sync", window)

    key("alt", "Игра", "the menu bar")
    line = key("Down", "Новая игра", "the first menu command")
    if "F2" not in line:
        raise Failure(f"the command was said without its shortcut: {line!r}")
    wait_until(lambda: shown_windows() >= 2, "the menu to be shown", game)
    # Past the unusable undo, to the last command.
    key("Down", "Раздать с подсказкой", "the hinted deal")
    line = key("Down", "Выход", "the exit command")
    if "F10" not in line:
        raise Failure(f"the command was said without its shortcut: {line!r}")
    # Each Escape waited for: the menu closes, then the menu bar is left.
    xdotool("key", "Escape")
    wait_until(lambda: shown_windows() == 1, "the menu to close", game)
    transcript.append(("Escape", []))
    xdotool("key", "Escape")
    wait_until(menu_bar.left, "the menu bar to be left", game)
    transcript.append(("Escape", []))



    board = Board()
    home_code = {home_cell(code): code for code in range(16)}

    def go(cell, phrase):
        times = board.tabs_to(cell)
        board.focus = cell
        if times:
            key("Tab", phrase, f"the focus on {phrase}", times)

    def put(hand, slot, check):
        """Picks up a hand card and places it on an empty slot; the reader
        says the card in its place, then the check."""
        name = card_name(home_code[hand])
        go(hand, name)
        key("space", f"{name}, выбрана", f"{name} selected")
        go(slot, f"Пустое место, {place(slot)}")
        board.home.discard(hand)
        key("space", f"{name}, {place(slot)}. {check}", f"{name} placed and checked")

    put(0, 16, "Нарушений нет.")
    # Two Escapes at once, as a quick player's: the reader holds each key
    # before the game has it, and the second must not be lost to the menu
    # the first closes. The focus is back on the slot after.
    key("alt", "Игра", "the menu bar")
    key("Down", "Новая игра", "the first menu command")
    wait_until(lambda: shown_windows() >= 2, "the menu to be shown", game)
    xdotool("key", "Escape", "Escape")
    wait_until(lambda: shown_windows() == 1, "the menu to close", game)
    wait_until(menu_bar.left, "the menu bar to be left after two quick Escapes", game)
    transcript.append(("Escape x2", []))
    # The two aces clash.
    put(1, 17, "Одно значение: Туз треф и Туз пик.")
    key("Delete", "Ход отменён: Туз пик снова на левом поле, место ряд 1, столбец 2 свободно.",
        "the undo")
    board.home.add(1)

    key("alt", "Игра", "the menu bar")
    key("Right", "Справка", "the help menu")
    key("Down", "Правила игры", "the rules command")
    key("Return", "Правила игры. Шестнадцать карт нужно разложить квадратом",
        "the rules read out")
    # Nothing is said as they go: the next key's answer shows they have.
    xdotool("key", "Escape")
    transcript.append(("Escape", []))

    for slot in range(17, 32):
        put(home_cell(solution_card(slot)), slot, "Нарушений нет.")
    then("ПАСЬЯНС РАЗЛОЖЕН", "the win")

    # A new game, then a hinted deal from the menu, during the fireworks.
    key("F2", "Новая игра.", "the new game")
    key("alt", "Игра", "the menu bar")
    key("Down", "Новая игра", "the first menu command")
    key("Down", "Раздать с подсказкой", "the hinted deal")
    line = key("Return", "Раздача с подсказкой:", "the hinted deal said")
    if line.count("ряд") != 3:
        raise Failure(f"the hinted deal did not name three cards: {line!r}")


def main():
    game_path = sys.argv[1]
    work = os.environ["XDG_RUNTIME_DIR"]
    heard = os.path.join(work, "heard.txt")
    open(heard, "w").close()
    env = dict(os.environ,
               # Settings live in memory: nothing of the user's is read or changed.
               GSETTINGS_BACKEND="memory",
               PASYANS_HEARD=heard,
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    os.environ.update(env)
    speech = Speech(heard)
    orca = start_orca(work, heard, env)
    game = None
    transcript = []
    try:
        speech.wait_for("", "the screen reader to start", orca)
        with open(os.path.join(work, "game.log"), "w") as errors:
            game = subprocess.Popen([game_path], env=env, stderr=errors)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", TITLE)[0]
        xdotool("windowfocus", "--sync", window)
        play(game, speech, transcript)
    except Failure as failure:
        print(f"FAIL: {failure}")
        print("== Said:")
        print("\n".join(speech.lines))
        for name in ["game.log", "orca.log"]:
            if os.path.exists(os.path.join(work, name)):
                print(f"== {name}:")
                print(open(os.path.join(work, name)).read())
        return 1
    finally:
        for process in [game, orca]:
            if process and process.poll() is None:
                process.kill()
                process.wait()
    for key, lines in transcript:
        # The reader's echo of each key is left out.
        said = [line.removeprefix("SPEECH OUTPUT: ") for line in lines
                if "'established'" not in line]
        print(f"{key:10} {' | '.join(said) or '(nothing)'}")
    # The toolkit waits a tenth of a second for the reader to pass on each key
    # and says so when it waits in vain, and again if the answer comes later;
    # the key goes on as usual.
    errors = "\n".join(line for line in open(os.path.join(work, "game.log")).read().splitlines()
                       if not line.startswith(("QSpiApplication::keyEventError",
                                               "QSpiApplication::notifyKeyboardListenerCallback")))
    if errors:
        print(f"FAIL: the game printed:\n{errors}")
        return 1
    return 0


def wait_for_all(speech, phrases, what, process):
    """Waits until what was said since the last match or mark holds the
    phrases in this order, on one line or on several, and returns those
    lines."""
    def found():
        speech._read()
        said = speech.lines[speech.seen:]
        text = "\n".join(said)
        at = 0
        for phrase in phrases:
            at = text.find(phrase, at)
            if at < 0:
                return None
            at += len(phrase)
        speech.seen = len(speech.lines)
        return said
    return wait_until(found, what, process)


def hear_about(game, speech, say):
    """Opens the About dialog from the menu by keys and checks that its
    credit and title are read as it opens and the version, credit and title
    by Tab; closes it with Escape.
    Starts and ends with the main window focused and no menu open."""
    speech.mark()
    xdotool("key", "alt")
    say("Alt", speech.wait_for("Игра", "the menu bar", game))
    xdotool("key", "Right")
    say("Right", speech.wait_for("Справка", "the help menu", game))
    xdotool("key", "Down")
    say("Down", speech.wait_for("Правила игры", "the rules command", game))
    xdotool("key", "Down")
    say("Down", speech.wait_for("О пасьянсе", "the about command", game))
    xdotool("key", "Return")
    # The credit with the dialog, then the title, which has the focus.
    said = wait_for_all(speech, ["О пасьянсе", "Разработчики пасьянса", "БРЕЗАЛЬНЫЙ ТОРВИЛЬ"],
                        "the About dialog's credit and title", game)
    say("Return", " | ".join(said))
    wait_until(lambda: shown_windows() >= 2, "the About dialog to be shown", game)
    # Tab goes round the three and back to the title.
    for phrase in ["Версия", "Разработчики пасьянса", "БРЕЗАЛЬНЫЙ ТОРВИЛЬ"]:
        xdotool("key", "Tab")
        say("Tab", speech.wait_for(phrase, f"{phrase!r} by Tab", game))
    xdotool("key", "Escape")
    # The reader names the main window again as it comes back. On a slow
    # machine that takes it a while, and a key pressed meanwhile can be lost
    # between the reader and the game: the next key waits for it.
    say("Escape", speech.wait_for(TITLE, "the main window named again", game))
    wait_until(lambda: shown_windows() == 1, "the About dialog to close", game)


if __name__ == "__main__":
    sys.exit(main())
