# SPDX-License-Identifier: MIT
"""Presses made through the accessibility bus while the rule-breaking box is
up do nothing, as clicks on the window behind it would: neither a hand card
and an empty slot nor the Game menu's commands. Once the box is closed,
presses work again.

usage: modal_by_atspi.py <game program>
"""

import sys

import pyatspi  # noqa: E402

from play_by_atspi import (Failure, card_name, cell_nodes, check, check_menus, find_all,
                           find_window, place, press, showing, showing_named, wait_for,
                           with_game)

from gi.repository import Atspi  # noqa: E402

ERROR_CAPTION = "Ошибка!"


def error_box(app):
    for window in [app.getChildAtIndex(i) for i in range(app.childCount)]:
        if window is not None and window.name == ERROR_CAPTION and showing(window):
            return window
    return None


def board(cells):
    return sorted(c.name for c in cells if showing(c))


def put(cells, code, row, column):
    name = card_name(code)
    press(wait_for(lambda: showing_named(cells, name), f"{name} in the hand"))
    slot = wait_for(lambda: showing_named(cells, f"Пустое место, {place(row, column)}"),
                    f"the empty slot at {place(row, column)}")
    press(slot)


def run(process, desktop):
    app, window = wait_for(lambda: find_window(desktop), "the main window on the bus")
    app.set_cache_mask(Atspi.Cache.NONE)
    cells = cell_nodes(window)
    wait_for(lambda: all(showing(c) for c in cells if c.name), "the board showing")
    menu = check_menus(window)

    # Three clubs in the first row: two clashes, so the box comes up.
    put(cells, 0, 0, 0)
    wait_for(lambda: showing_named(cells, f"{card_name(0)}, {place(0, 0)}"), "the first club")
    put(cells, 1, 0, 1)
    wait_for(lambda: showing_named(cells, f"{card_name(1)}, {place(0, 1)}"), "the second club")
    put(cells, 2, 0, 2)
    box = wait_for(lambda: error_box(app), "the rule-breaking box")
    before = board(cells)

    # Behind the box: a hand card, an empty slot, undo and a new game.
    spade = showing_named(cells, card_name(4))
    check(spade is not None, "the ace of spades is not in the hand")
    press(spade)
    press(showing_named(cells, f"Пустое место, {place(1, 0)}"))
    press(menu["Отменить ход"])
    press(menu["Новая игра"])
    check(error_box(app) is not None, "the box went away by itself")
    check(board(cells) == before, f"the board changed behind the box: {board(cells)}")

    click(the_button(box))
    wait_for(lambda: error_box(app) is None, "the box to close")
    # Presses work again; the one answered shows that every press before it
    # has been handled too.
    press(spade)
    wait_for(lambda: spade.name == f"{card_name(4)}, выбрана", "the ace of spades selected")
    after = [name for name in board(cells) if name != f"{card_name(4)}, выбрана"]
    check(after == [name for name in before if name != card_name(4)],
          f"the board changed behind the box: {board(cells)}")
    check(process.poll() is None, "the game ended")
    print("Presses behind the box did nothing; after it, they play.")


def click(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{button.name!r}: no press among {names}")
    action.doAction(names.index("Press"))


def the_button(box):
    buttons = find_all(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    check(len(buttons) == 1, f"expected one button on the box, found {len(buttons)}")
    return buttons[0]


if __name__ == "__main__":
    try:
        with_game(sys.argv[1], run)
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
