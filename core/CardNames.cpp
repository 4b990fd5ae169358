// SPDX-License-Identifier: MIT
#include "core/CardNames.h"

#include <array>

namespace
{

// Ranks in the nominative, suits in the genitive plural: "Туз треф".
constexpr std::array<const char*, 4> RankNames{"Туз", "Король", "Дама", "Валет"};
// Both tables are indexed through RankOf and SuitOf, so their order has to follow the enums Rank
// and Suit: code 9 is suit 2, rank 1, "Король червей".
constexpr std::array<const char*, 4> SuitNames{"треф", "пик", "червей", "бубён"};

// Takes a grid cell and counts from one for the listener: cell 22 has offset 6, so row 2, column
// 3.
std::string where(CellIndex gridCell)
{
    const int offset = gridCell - FirstGridCell;
    return "ряд " + std::to_string(offset / GridSize + 1) + ", столбец " +
           std::to_string(offset % GridSize + 1);
}

} // namespace

const char* const RulesName = "Правила игры";
const char* const RulesText =
    "Шестнадцать карт нужно разложить квадратом четыре на четыре так, чтобы ни в одном ряду, "
    "ни по горизонтали, ни по вертикали, не оказалось двух карт одной масти или одного "
    "значения. Карты перекладываются только с левого поля на правое: сначала нажмите на "
    "карту, затем на место, куда её положить. Карты, уже лежащие на правом поле, "
    "передвинуть нельзя. Один ход можно отменить. Пасьянс разложен, когда все карты "
    "выложены по этим правилам.";

std::string CardName(CardCode code)
{
    // Codes 16 and 255 would index past the four-entry tables.
    if (!IsCard(code))
        return {};
    return std::string(RankNames[RankOf(code)]) + ' ' + SuitNames[SuitOf(code)];
}

bool ShowsNothing(const CellView& view)
{
    return IsHandCell(view.Cell) && (view.Away || !IsCard(view.Code));
}

std::string CellName(const CellView& view)
{
    // Tested first because a card placed away keeps its code in the hand cell and would otherwise
    // still be named.
    if (ShowsNothing(view))
        return {};
    if (IsHandCell(view.Cell))
        return CardName(view.Code) + (view.Selected ? ", выбрана" : "");
    if (view.Code == EmptySlot)
        return "Пустое место, " + where(view.Cell);
    if (IsCard(view.Code))
        return CardName(view.Code) + ", " + where(view.Cell);
    // Reached only by a grid cell whose code is neither a card nor the empty slot.
    return {};
}

const char* const NewGameSentence = "Новая игра.";
const char* const RuleBoxCaption = "Ошибка!";
const char* const RuleBoxText =
    "В пасьянсе не допускается совпадения мастей или значений карт по вертикали и горизонтали!";

std::string CheckSentence(const std::vector<ConflictPair>& pairs, const GridCodes& grid)
{
    if (pairs.empty())
        return "Нарушений нет.";
    std::string sentence;
    for (const ConflictPair& pair : pairs) {
        // Pairs hold board cells 16..31 while the grid array starts at 0, hence the shift.
        const CardCode first = grid[static_cast<std::size_t>(pair.First - FirstGridCell)];
        const CardCode second = grid[static_cast<std::size_t>(pair.Second - FirstGridCell)];
        if (!sentence.empty())
            sentence += ' ';
        // Two different cards can share a suit or a rank but not both, so a clashing pair that
        // differs in suit must share its rank.
        sentence += SuitOf(first) == SuitOf(second) ? "Одна масть: " : "Одно значение: ";
        sentence += CardName(first) + " и " + CardName(second) + '.';
    }
    return sentence;
}

std::string UndoSentence(CardCode card, CellIndex slot)
{
    // Worded so that a queen reads as well as a king.
    return "Ход отменён: " + CardName(card) + " снова на левом поле, место " + where(slot) +
           " свободно.";
}

std::string HintSentence(const std::array<Hint, 3>& hints)
{
    std::string sentence = "Раздача с подсказкой:";
    // The loop variable has to stay a reference: the last hint is recognised by its address, and a
    // copy would never match, leaving a semicolon where the full stop belongs.
    for (const Hint& hint : hints)
        sentence += ' ' + CardName(hint.Card) + ", " + where(hint.GridCell) +
                    (&hint == &hints.back() ? "." : ";");
    return sentence;
}
