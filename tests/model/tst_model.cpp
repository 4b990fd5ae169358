// SPDX-License-Identifier: MIT
// The board's data model, the conflict scan and the random generator.
#include "Solution.h"
#include "core/CardModel.h"
#include "core/Random.h"

#include <QTest>
#include <set>

// Checks the rules of the board without a window: how a code splits into suit and rank, where each
// cell lies, which pairs the conflict scan reports and in what order, and how random numbers are
// cut to a range. Expected values are written out as numbers, so a change in the model code shows
// against them. Scan cases are 16-code grids passed through QTest's data columns, which need both
// types declared to the meta-type system. The random tests replace or reseed one shared source, so
// a test that installs its own has to take it out again.
Q_DECLARE_METATYPE(GridCodes)
Q_DECLARE_METATYPE(std::vector<ConflictPair>)

namespace
{

// Codes by name, to keep the scan table readable.
constexpr CardCode card(int suit, int rank)
{
    return CodeOf(suit, rank);
}
constexpr CardCode E = EmptySlot;

// Takes board indices, not array indices: {21, clubsA} is written to g[5], second row, second
// column. Cells not named stay empty, and a cell named twice keeps the last code. An index outside
// 16 to 31 would write outside the array.
GridCodes grid(std::initializer_list<std::pair<CellIndex, CardCode>> cards)
{
    GridCodes g;
    g.fill(EmptySlot);
    for (auto [cell, code] : cards)
        g[cell - FirstGridCell] = code;
    return g;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void homePositionsMatchTheLayout()
    {
        // Cells 0 to 15 are the hand, 16 to 31 the grid, each row by row. Rows are 111 apart and
        // grid columns 86, but the hand's columns step by 35, 36 and 35, so no single whole step
        // gives them.
        const std::array<CellPosition, CellCount> expected{{
            {15, 15},   {50, 15},   {86, 15},   {121, 15},  {15, 126},  {50, 126},  {86, 126},
            {121, 126}, {15, 237},  {50, 237},  {86, 237},  {121, 237}, {15, 348},  {50, 348},
            {86, 348},  {121, 348}, {256, 15},  {342, 15},  {428, 15},  {514, 15},  {256, 126},
            {342, 126}, {428, 126}, {514, 126}, {256, 237}, {342, 237}, {428, 237}, {514, 237},
            {256, 348}, {342, 348}, {428, 348}, {514, 348},
        }};
        QVERIFY(MakeHomePositions() == expected);
    }

    void initialDealPutsOneRankPerRowAndOneSuitPerColumn()
    {
        // The cell's column is the suit and its row the rank, so the code is 4 * (i % 4) + i / 4.
        // Cell 6 is column 2, row 1: 4 * 2 + 1 = 9.
        const std::array<CardCode, 16> expected{0, 4, 8,  12, 1, 5, 9,  13,
                                                2, 6, 10, 14, 3, 7, 11, 15};
        QVERIFY(InitialDeal == expected);
        for (CellIndex i = 0; i < HandCells; ++i) {
            QCOMPARE(SuitOf(InitialDeal[i]), i % 4);
            QCOMPARE(RankOf(InitialDeal[i]), i / 4);
            QCOMPARE(HomeCellOf(InitialDeal[i]), i);
            QCOMPARE(StartCode(i), InitialDeal[i]);
            QCOMPARE(StartCode(i + 16), EmptySlot);
        }
    }

    // A code is suit * 4 + rank, with ranks in the order ace, king, queen, jack. Code 10 gives
    // suit 10 / 4 = 2, hearts, and rank 10 % 4 = 2, queen.
    void suitAndRankOfACode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("rank");
        QTest::newRow("ace of clubs") << 0 << int(Clubs) << int(Ace);
        QTest::newRow("jack of clubs") << 3 << int(Clubs) << int(Jack);
        QTest::newRow("king of spades") << 5 << int(Spades) << int(King);
        QTest::newRow("queen of hearts") << 10 << int(Hearts) << int(Queen);
        QTest::newRow("ace of diamonds") << 12 << int(Diamonds) << int(Ace);
        QTest::newRow("jack of diamonds") << 15 << int(Diamonds) << int(Jack);
    }
    void suitAndRankOfACode()
    {
        QFETCH(int, code);
        QFETCH(int, suit);
        QFETCH(int, rank);
        QCOMPARE(SuitOf(CardCode(code)), suit);
        QCOMPARE(RankOf(CardCode(code)), rank);
    }

    void emptyAndBlankNeverConflict()
    {
        for (CardCode c = 0; c < 16; ++c) {
            QVERIFY(!Conflict(c, EmptySlot));
            QVERIFY(!Conflict(Blank, c));
        }
        QVERIFY(!Conflict(EmptySlot, EmptySlot));
    }

    void hintSetsAreTheKnownDealsAndCleanAmongThemselves()
    {
        // Card, grid cell, hand cell blanked: set by set.
        const int expected[4][3][3] = {
            {{11, 21, 14}, {0, 23, 0}, {1, 30, 4}},
            {{6, 19, 9}, {12, 26, 3}, {11, 29, 14}},
            {{5, 16, 5}, {12, 22, 3}, {14, 24, 11}},
            {{9, 18, 6}, {10, 27, 10}, {0, 31, 0}},
        };
        // The hand cell follows from the card: 11 is suit 2, rank 3, so its home is 3 * 4 + 2 =
        // 14. The three cards of a set share one grid, which is then scanned as a whole.
        for (int s = 0; s < HintSetCount; ++s) {
            GridCodes g = grid({});
            for (int h = 0; h < 3; ++h) {
                const Hint hint = HintSets[s][h];
                QCOMPARE(int(hint.Card), expected[s][h][0]);
                QCOMPARE(hint.GridCell, expected[s][h][1]);
                QCOMPARE(HomeCellOf(hint.Card), expected[s][h][2]);
                g[hint.GridCell - FirstGridCell] = hint.Card;
            }
            QVERIFY2(ScanConflicts(g).empty(), qPrintable(QString("set %1").arg(s)));
        }
    }

    // These rows fix the scan's behaviour: from each cell it looks right along the row, then down
    // the column, skips empty slots and stops each search at the first conflict. Pairs come in
    // order of their first cell, the row pair ahead of the column pair.
    void scan_data()
    {
        QTest::addColumn<GridCodes>("codes");
        QTest::addColumn<std::vector<ConflictPair>>("pairs");
        const CardCode clubsA = card(Clubs, Ace), clubsK = card(Clubs, King),
                       clubsQ = card(Clubs, Queen), heartsA = card(Hearts, Ace);

        QTest::newRow("first card alone") << grid({{21, clubsA}}) << std::vector<ConflictPair>{};
        QTest::newRow("empty slot between two clubs does not end the search")
            << grid({{16, clubsA}, {18, clubsK}}) << std::vector<ConflictPair>{{16, 18}};
        QTest::newRow("two queens in a column, gaps between")
            << grid({{17, clubsQ}, {29, card(Diamonds, Queen)}})
            << std::vector<ConflictPair>{{17, 29}};
        QTest::newRow("same suit on a diagonal")
            << grid({{16, clubsA}, {21, clubsK}, {26, clubsQ}}) << std::vector<ConflictPair>{};
        QTest::newRow("three clubs in a row: 16 with 18 is never examined")
            << grid({{16, clubsA}, {17, clubsK}, {18, clubsQ}})
            << std::vector<ConflictPair>{{16, 17}, {17, 18}};
        QTest::newRow("first conflict to the right stops the row")
            << grid({{16, clubsA}, {17, heartsA}, {18, clubsK}})
            << std::vector<ConflictPair>{{16, 17}};
        QTest::newRow("row pair before column pair")
            << grid({{16, clubsA}, {17, clubsK}, {20, heartsA}})
            << std::vector<ConflictPair>{{16, 17}, {16, 20}};
        QTest::newRow("rows do not wrap into the next row")
            << grid({{19, clubsA}, {20, clubsK}}) << std::vector<ConflictPair>{};
        QTest::newRow("last cell of the grid")
            << grid({{27, card(Spades, Jack)}, {31, card(Hearts, Jack)}})
            << std::vector<ConflictPair>{{27, 31}};
        QTest::newRow("solved grid") << SolvedGrid(0, 0) << std::vector<ConflictPair>{};
        QTest::newRow("another solved grid") << SolvedGrid(2, 1) << std::vector<ConflictPair>{};

        // Swapping two cards of a solution across rows and columns breaks it.
        GridCodes broken = SolvedGrid(0, 0);
        // Cells 16 and 21 trade cards. Each moved card then clashes with one further along its
        // row, 18 and 23, and one further down its column, 28 and 25.
        std::swap(broken[0], broken[5]);
        QTest::newRow("full grid with conflicts")
            << broken << std::vector<ConflictPair>{{16, 18}, {16, 28}, {21, 23}, {21, 25}};
        // The whole grid one suit per row: every cell clashes to its right.
        GridCodes rows{};
        for (int i = 0; i < 16; ++i)
            rows[i] = card(i / 4, i % 4);
        // Each search stops at the nearest neighbour, which gives 4 * 3 pairs to the right and 4 *
        // 3 downwards, 24 in all.
        QTest::newRow("one suit per row, one rank per column")
            << rows << std::vector<ConflictPair>{{16, 17}, {16, 20}, {17, 18}, {17, 21}, {18, 19},
                                                 {18, 22}, {19, 23}, {20, 21}, {20, 24}, {21, 22},
                                                 {21, 25}, {22, 23}, {22, 26}, {23, 27}, {24, 25},
                                                 {24, 28}, {25, 26}, {25, 29}, {26, 27}, {26, 30},
                                                 {27, 31}, {28, 29}, {29, 30}, {30, 31}};
    }
    void scan()
    {
        QFETCH(GridCodes, codes);
        QFETCH(std::vector<ConflictPair>, pairs);
        const std::vector<ConflictPair> found = ScanConflicts(codes);
        // Compared first, because a failed QCOMPARE returns and so keeps the loop from reading
        // past the end of found.
        QCOMPARE(found.size(), pairs.size());
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            QCOMPARE(found[k].First, pairs[k].First);
            QCOMPARE(found[k].Second, pairs[k].Second);
        }
    }

    void gridFullOnlyWithoutEmptySlots()
    {
        QVERIFY(GridFull(SolvedGrid(0, 0)));
        GridCodes g = SolvedGrid(0, 0);
        g[15] = E;
        QVERIFY(!GridFull(g));
    }

    void randomFollowsTheRemainderRule()
    {
        std::vector<std::int32_t> script{7, 7, 2147483647, 0, 5};
        std::size_t next = 0;
        int draws = 0;
        SetRandomSource([&] {
            ++draws;
            return script[next++];
        });
        // The result is the drawn number modulo the size of n: 7 % 4 = 3, and 2147483647 % 1000 =
        // 647.
        QCOMPARE(Random(4), 3);
        QCOMPARE(Random(-4), 3); // a negative n still gives 0 to |n| - 1
        QCOMPARE(Random(1000), 647);
        QCOMPARE(Random(0), 0);
        QCOMPARE(draws, 3); // n == 0 draws nothing
        QCOMPARE(Random(3), 0);
        // The size of this n, 2147483648, does not fit in 32 signed bits; the rule must still
        // hold, 5 % 2147483648 = 5.
        QCOMPARE(Random(std::numeric_limits<std::int32_t>::min()), 5);
        // The script and its counters are locals held by reference, so the source must not outlive
        // this method.
        SetRandomSource({});
    }

    void seededGeneratorRepeatsAndStaysInRange()
    {
        RandSeed(12345);
        std::vector<std::int32_t> first;
        for (int i = 0; i < 1000; ++i)
            first.push_back(RandomNext());
        RandSeed(12345);
        std::set<std::int32_t> seen;
        for (int i = 0; i < 1000; ++i) {
            const std::int32_t v = RandomNext();
            QCOMPARE(v, first[i]);
            QVERIFY(v >= 0);
            seen.insert(v);
        }
        // A few repeats among 1000 draws are allowed; a generator stuck in a short cycle is not.
        QVERIFY(seen.size() > 990);
        for (int i = 0; i < 1000; ++i) {
            const std::int32_t v = Random(14);
            QVERIFY(v >= 0 && v < 14);
        }
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
