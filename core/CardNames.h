// SPDX-License-Identifier: MIT
#pragma once

#include "core/CardModel.h"

#include <array>
#include <string>
#include <vector>

// What the board and its pictures are called for a player who hears the game
// instead of seeing it: Russian, UTF-8.

// "Туз треф", "Дама червей"; empty for the empty slot and the blank.
std::string CardName(CardCode code);

// What a cell shows, as a sighted player would see it.
struct CellView {
    CellIndex Cell = 0;
    CardCode Code = Blank;
    // The hand card picked up for the next placement.
    bool Selected = false;
    // A hand card placed on the grid lies beneath its slot: nothing to see.
    bool Away = false;
};

// A hand card by its name, with ", выбрана" while picked up; a grid cell by
// what it holds and where ("Пустое место, ряд 1, столбец 2"); nothing for a
// blank hand cell or a hand card placed away.
std::string CellName(const CellView& view);

// Whether a cell shows nothing at all (a blank or a card placed away).
bool ShowsNothing(const CellView& view);

// The rules picture in words.
extern const char* const RulesName;
extern const char* const RulesText;

// What the game says aloud after a move, a short sentence each.

// A placement's check: each clashing pair in the order it flashes, with what
// the two share ("Одна масть: Туз треф и Дама треф."), or "Нарушений нет.".
std::string CheckSentence(const std::vector<ConflictPair>& pairs, const GridCodes& grid);
// The last placement taken back: the card and the slot it left.
std::string UndoSentence(CardCode card, CellIndex slot);
// A hinted deal: the three cards it placed, and where.
std::string HintSentence(const std::array<Hint, 3>& hints);
extern const char* const NewGameSentence;
// The message box a placement that leaves two clashing pairs brings.
extern const char* const RuleBoxCaption;
extern const char* const RuleBoxText;
