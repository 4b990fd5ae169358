# SPDX-License-Identifier: MIT
"""Plays a whole game through the accessibility bus alone, as a screen reader
user would: reads the board's names, opens and closes the rules, places the
sixteen cards of a solution with the cells' actions, hears the win announced
and leaves by the menu. Prints the main window's accessible tree at the start
and at the end.

usage: play_by_atspi.py <game program>
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

TITLE = 'Пасьянс "Брезальный торвиль"'
# Generous: the machine running the tests may be busy.
TIMEOUT = 60.0

RANKS = ["Туз", "Король", "Дама", "Валет"]
SUITS = ["треф", "пик", "червей", "бубён"]


def card_name(code):
    return f"{RANKS[code % 4]} {SUITS[code // 4]}"


def place(row, column):
    return f"ряд {row + 1}, столбец {column + 1}"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


heard = []  # (event type, source role, source name) a screen reader would be told


def on_event(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except GLib.Error:
        pass  # the source went away meanwhile


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, timeout=TIMEOUT):
    """Waits until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object replaced under our feet: ask again
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def session_has(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                          Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def describe(node):
    line = f"{node.getRoleName()} \"{node.name}\""
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        line += " [not showing]"
    if not states.contains(pyatspi.STATE_ENABLED):
        line += " [disabled]"
    if states.contains(pyatspi.STATE_SELECTED):
        line += " [selected]"
    action = node.queryAction() if "Action" in pyatspi.listInterfaces(node) else None
    if action and action.nActions:
        binding = action.getKeyBinding(0)
        line += f" action={action.getName(0)}" + (f" key={binding}" if binding else "")
    return line


def print_tree(node, depth=0):
    print("  " * depth + describe(node))
    if node.description:
        print("  " * depth + f"  description: {node.description}")
    for child in children(node):
        print_tree(child, depth + 1)


def find_all(node, predicate):
    found = []
    if predicate(node):
        found.append(node)
    for child in children(node):
        found.extend(find_all(child, predicate))
    return found


def the_one(node, predicate, what):
    found = find_all(node, predicate)
    check(len(found) == 1, f"expected one {what}, found {len(found)}")
    return found[0]


def find_window(desktop):
    for app in children(desktop):
        if app is None:
            continue
        for window in children(app):
            if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == TITLE:
                return app, window
    return None


def cell_nodes(window):
    cells = find_all(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    check(len(cells) == 32, f"expected 32 cells, found {len(cells)}")
    return cells


def announced(words):
    """How many times a notification with these words appeared."""
    return sum(1 for e in heard if e[0] == "object:state-changed:showing" and
               e[1] == "notification" and words in e[2] and e[3] == 1)


def showing_named(cells, name):
    found = [c for c in cells if c.name == name and showing(c)]
    return found[0] if len(found) == 1 else None


def press(node):
    action = node.queryAction()
    check(action.nActions == 1, f"{node.name!r}: expected one action, found {action.nActions}")
    check(action.doAction(0), f"{node.name!r}: the action was refused")


def check_menus(window):
    items = find_all(window, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM)
    names = [n.name for n in items]
    for name in names:
        check("\t" not in name, f"menu item named with its shortcut: {name!r}")
    bindings = {n.name: n.queryAction().getKeyBinding(0) for n in items}
    # "mnemonic;full path;accelerator", as screen readers split it
    for caption, key in [("Новая игра", ";;F2"), ("Отменить ход", ";;Delete"), ("Выход", ";;F10")]:
        check(bindings.get(caption) == key, f"{caption}: key binding {bindings.get(caption)!r}")
    return {n.name: n for n in items}


def check_start(cells):
    names = sorted(c.name for c in cells if showing(c))
    expected = sorted([card_name(code) for code in range(16)] +
                      [f"Пустое место, {place(r, c)}" for r in range(4) for c in range(4)])
    check(names == expected, f"the dealt board reads {names}")


def read_rules(window, menu):
    press(menu["Правила игры"])
    rules = wait_for(lambda: showing_named(
        find_all(window, lambda n: n.getRole() == pyatspi.ROLE_IMAGE), "Правила игры"),
        "the rules picture")
    check("четыре на четыре" in rules.description, f"rules read {rules.description!r}")
    wait_for(lambda: announced("Правила игры. Шестнадцать карт") == 1, "the rules read out")
    press(rules)
    wait_for(lambda: not showing(rules), "the rules picture to close")


def play(window, cells):
    twice = [0, 2, 3, 1]
    for r in range(4):
        for c in range(4):
            code = 4 * (r ^ c) + (r ^ twice[c])
            name = card_name(code)
            hand = wait_for(lambda: showing_named(cells, name), f"{name} in the hand")
            press(hand)
            wait_for(lambda: hand.name == f"{name}, выбрана" and
                     hand.getState().contains(pyatspi.STATE_SELECTED), f"{name} selected")
            wait_for(lambda: ("object:state-changed:selected", "push button", 1) in
                     [(e[0], e[1], e[3]) for e in heard], "a selection announced")
            wait_for(lambda: announced(f"{name}, выбрана.") == 1, "the selection said")
            slot = showing_named(cells, f"Пустое место, {place(r, c)}")
            check(slot is not None, f"no empty slot at {place(r, c)}")
            press(slot)
            wait_for(lambda: slot.name == f"{name}, {place(r, c)}", f"{name} at {place(r, c)}")
            wait_for(lambda: announced(f"{name}, {place(r, c)}. Нарушений нет.") == 1,
                     "the placement and its check announced")
            wait_for(lambda: not showing(hand) and hand.name == "",
                     f"{name} gone from the hand")


def main():
    with_game(sys.argv[1], run)


def with_game(game, scenario):
    """Starts the game with a listener on the bus and plays scenario(process,
    desktop); fails if the game writes anything on stderr."""
    wait_for(lambda: session_has("org.a11y.Bus"), "the accessibility bus")
    # Listening before the game starts, as a screen reader already running
    # would: the game asks at its start which events anyone listens to.
    desktop = pyatspi.Registry.getDesktop(0)
    for kind in ["object:state-changed:showing", "object:state-changed:selected",
                 "object:property-change:accessible-name"]:
        pyatspi.Registry.registerEventListener(on_event, kind)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen([game], env=env, stderr=errors)
        try:
            scenario(process, desktop)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            errors.seek(0)
            said = errors.read().decode(errors="replace")
        if said:
            print("The game said on stderr:\n" + said)
        check(not said, "the game wrote on stderr")


def run(process, desktop):
    app, window = wait_for(lambda: find_window(desktop), "the main window on the bus")
    # Every answer straight from the game: nothing stale from a cache.
    app.set_cache_mask(Atspi.Cache.NONE)
    cells = cell_nodes(window)
    wait_for(lambda: all(showing(c) for c in cells if c.name), "the board showing")
    print("== The main window at the start")
    print_tree(window)

    check_start(cells)
    menu = check_menus(window)
    read_rules(window, menu)
    play(window, cells)

    banner = wait_for(lambda: showing_named(
        find_all(window, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION), "ПАСЬЯНС РАЗЛОЖЕН"),
        "the banner")
    check(banner.description == "ПОЗДРАВЛЯЕМ !!!", f"banner description {banner.description!r}")
    wait_for(lambda: any(e[0] == "object:state-changed:showing" and e[1] == "notification" and
                         e[2] == "ПАСЬЯНС РАЗЛОЖЕН" and e[3] == 1 for e in heard),
             "the banner announced")
    print("== The main window after the win")
    print_tree(window)

    # Out by the menu, as a player without a mouse would.
    try:
        press(menu["Выход"])
    except GLib.Error:
        pass  # the game may end before it answers
    deadline = time.monotonic() + TIMEOUT
    while process.poll() is None:
        check(time.monotonic() < deadline, "the game did not end after Выход")
        time.sleep(0.05)
    check(process.returncode == 0, f"the game ended with {process.returncode}")
    print("Played a whole game through the accessibility bus.")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
