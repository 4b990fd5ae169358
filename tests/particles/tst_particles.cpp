// SPDX-License-Identifier: MIT
#include "core/Layout.h"
#include "core/Particles.h"
#include "core/Random.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace
{

// Pins down the particle system's random draws, motion, lifetimes and list order closely enough
// that swapping two draws or reordering a list fails a test. Where exact values matter, the random
// source is replaced by a scripted or counting one, so a result can be worked out by hand as Min
// plus the reduced draw divided by 100. That source is shared by the whole program, so the helper
// classes install it on construction and reset it on destruction, and tests keep them in narrow
// scopes. For long runs a plain one-at-a-time step serves as the reference: both systems are
// reseeded alike before each step and their lists compared after it.
constexpr float TestHeight = layout::ReferenceInnerHeight;

// Feeds the generator's raw values from a script and counts the draws; the
// real generator comes back when it goes out of scope.
class ScriptedRandom
{
public:
    explicit ScriptedRandom(std::vector<std::int32_t> values = {})
    {
        // The lambda owns the script but reaches the counters through this, so the object must
        // stay at its address for as long as the source is installed.
        SetRandomSource([this, values = std::move(values)]() -> std::int32_t {
            // Past the end of the script the source answers 0 and raises m_overrun; m_draws counts
            // only the scripted values handed out.
            if (m_draws >= values.size()) {
                m_overrun = true;
                return 0;
            }
            return values[m_draws++];
        });
    }
    // Every raw value is the number of draws before it: 0, 1, 2, ...
    static std::function<std::int32_t()> counting(std::size_t& draws)
    {
        // The counter is held by reference and must outlive the returned function. The value is
        // taken before the increment, so the first draw is 0 and the counter then reads 1.
        return [&draws]() { return static_cast<std::int32_t>(draws++); };
    }
    // Resets to the default instead of to whatever source was installed before, so two of these
    // helpers must not overlap: the end of the inner one would also cut off the outer one.
    ~ScriptedRandom() { SetRandomSource({}); }
    // A copy would not be the object the source points back to, so its counters would stand still,
    // and destroying either one would remove the source for both.
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::size_t draws() const { return m_draws; }
    bool overrun() const { return m_overrun; }

private:
    std::size_t m_draws = 0;
    bool m_overrun = false;
};

// Counts the draws without scripting them.
class CountingRandom
{
public:
    // m_draws is declared further down but is already 0 here, because member initialisers run
    // before the constructor body.
    CountingRandom() { SetRandomSource(ScriptedRandom::counting(m_draws)); }
    ~CountingRandom() { SetRandomSource({}); }
    CountingRandom(const CountingRandom&) = delete;
    CountingRandom& operator=(const CountingRandom&) = delete;
    std::size_t draws() const { return m_draws; }

private:
    std::size_t m_draws = 0;
};

bool sameRange(FloatRange a, FloatRange b)
{
    // Plain equality on purpose: QCOMPARE on floats allows a small relative error, which would let
    // a slightly changed range pass.
    return a.Min == b.Min && a.Max == b.Max;
}

bool sameRanges(const ParticleRanges& a, const ParticleRanges& b)
{
    return sameRange(a.X, b.X) && sameRange(a.Y, b.Y) && sameRange(a.VX, b.VX) &&
           sameRange(a.VY, b.VY) && sameRange(a.Size, b.Size) && sameRange(a.Life, b.Life);
}

bool sameParticle(const TBaseParticle& a, const TBaseParticle& b)
{
    return a.X == b.X && a.Y == b.Y && a.VX == b.VX && a.VY == b.VY && a.Size == b.Size &&
           a.Life == b.Life;
}

// Fills a particle through Init in one expression, so a test can push particles with chosen values
// straight into a list instead of spawning random ones.
template <typename P> P make(float x, float y, float vx, float vy, float size, float life)
{
    P p;
    p.Init(x, y, vx, vy, size, life);
    return p;
}

// Removal one particle at a time, visiting from the back: the plain form of
// a Step, against which the real one is checked.
void stepOneByOne(TParticleSystem& s)
{
    // Testing i before the decrement lets an unsigned index run down to 0 and stop there, and
    // skips the loop for an empty list. Going backwards, an erase shifts only elements already
    // visited, so none is skipped or updated twice.
    for (std::size_t i = s.Sparks.size(); i-- > 0;) {
        if (!s.Sparks[i].Update())
            s.Sparks.erase(s.Sparks.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Shells come after the sparks, so sparks born from a burst in this step are not moved or aged
    // until the next one.
    for (std::size_t i = s.Shells.size(); i-- > 0;) {
        if (!s.Shells[i].Update()) {
            // The burst has to come before the erase, since it reads the position of the dying
            // shell, which Update has already moved.
            s.SpawnSparks(150, s.Shells[i].X, s.Shells[i].Y);
            s.Shells.erase(s.Shells.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

template <typename P> bool sameList(const std::vector<P>& a, const std::vector<P>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameParticle(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data is not a test itself but fills
// the table of rows for the slot of the same name.
class TestParticles : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void randomInRangeGrid_data();
    void randomInRangeGrid();
    void drawOrder();
    void countOfZeroOrLessDoesNothing_data();
    void countOfZeroOrLessDoesNothing();
    void sparkUpdate();
    void sparkLifetime_data();
    void sparkLifetime();
    void shellUpdate();
    void shellBurstRules_data();
    void shellBurstRules();
    void burstAppendsSparksAfterExisting();
    void stepRemovesDeadKeepingOrder();
    void stepMatchesOneByOneRemoval();
    void emptySystemAndClear();
};

void TestParticles::defaults()
{
    const TParticleSystem fresh;
    QVERIFY(sameRanges(fresh.SparkRanges, ParticleRanges{}));
    QVERIFY(sameRanges(fresh.ShellRanges, ParticleRanges{}));
    QVERIFY(fresh.Sparks.empty());
    QVERIFY(fresh.Shells.empty());
    QVERIFY(sameParticle(TParticle{}, make<TParticle>(0, 0, 0, 0, 0, 0)));
    QVERIFY(sameParticle(TShell{}, make<TShell>(0, 0, 0, 0, 0, 0)));

    // The values the game runs with.
    ParticleRanges sparks;
    sparks.VX = {-3, 3};
    sparks.VY = {-5, 3};
    sparks.Size = {4, 6};
    sparks.Life = {700, 1400};
    QVERIFY(sameRanges(DefaultSparkRanges(), sparks));
    ParticleRanges shells;
    shells.X = {50, 200};
    // Equal ends make an empty range: each shell starts at exactly this height and no random value
    // is spent on it.
    shells.Y = {TestHeight, TestHeight};
    shells.VX = {-2, 2};
    // Min is above Max here. The grid still climbs from Min, so shells start at -20 up to -16.01
    // and never get near -24.
    shells.VY = {-20, -24};
    shells.Size = {6, 8};
    shells.Life = {1000, 2000};
    QVERIFY(sameRanges(DefaultShellRanges(TestHeight), shells));
    QCOMPARE(GravityX, 0.0f);
    QCOMPARE(GravityY, 0.3f);
}

void TestParticles::randomInRangeGrid_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<int>("steps"); // grid points from Min, 0 for no draw
    QTest::addColumn<float>("top"); // the value furthest from Min

    const ParticleRanges s = DefaultSparkRanges();
    const ParticleRanges h = DefaultShellRanges(TestHeight);
    auto row = [](const char* name, FloatRange r, int steps, float top) {
        QTest::newRow(name) << r.Min << r.Max << steps << top;
    };
    // The step count is the size of the span times 100, and top is Min plus (steps - 1) / 100. For
    // VX from -3 to 3 that is 600 steps and -3 + 5.99 = 2.99.
    row("spark VX", s.VX, 600, 2.99f);
    row("spark VY", s.VY, 800, 2.99f);
    row("spark Size", s.Size, 200, 5.99f);
    row("spark Life", s.Life, 70000, 1399.99f);
    row("shell X", h.X, 15000, 199.99f);
    row("shell Y, empty", h.Y, 0, TestHeight);
    row("shell VX", h.VX, 400, 1.99f);
    row("shell VY, reversed", h.VY, 400, -16.01f);
    row("shell Size", h.Size, 200, 7.99f);
    row("shell Life", h.Life, 100000, 1999.99f);
    // The span times 100 is rounded to a float before the truncation, which
    // decides the count where the decimal span has no exact float.
    row("0..0.29 rounds up to 29", {0.0f, 0.29f}, 29, 0.28f);
    row("0..0.53 truncates to 52", {0.0f, 0.53f}, 52, 0.51f);
    row("4..5.99 truncates to 198", {4.0f, 5.99f}, 198, 5.97f);
    row("reversed 0..-0.5", {0.0f, -0.5f}, 50, 0.49f);
    row("empty at zero", {0.0f, 0.0f}, 0, 0.0f);
    row("less than a step", {1.0f, 1.005f}, 0, 1.0f);
}

void TestParticles::randomInRangeGrid()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(int, steps);
    QFETCH(float, top);
    const FloatRange range{min, max};

    // A span that truncates to no steps must give Min itself. These rows leave here because the
    // script below would need steps - 1, which is -1.
    if (steps == 0) {
        ScriptedRandom script;
        QCOMPARE(RandomInRange(range), min);
        QCOMPARE(script.draws(), 0u);
        return;
    }

    // steps - 1 must come back unreduced and steps must wrap to Min: together
    // they pin the modulus to exactly steps.
    {
        ScriptedRandom script({steps - 1, steps});
        QCOMPARE(RandomInRange(range), top);
        QCOMPARE(RandomInRange(range), min);
        QCOMPARE(script.draws(), 2u);
    }

    // Every grid point rises from Min, one draw each, and none is Max.
    std::int32_t k = 0;
    // The source hands out the loop variable itself, so each pass asks for grid point k directly.
    SetRandomSource([&k]() { return k; });
    float previous = 0.0f;
    for (k = 0; k < steps; ++k) {
        const float value = RandomInRange(range);
        if (k == 0)
            QCOMPARE(value, min);
        else
            QVERIFY2(value > previous, qPrintable(QString::number(k)));
        QVERIFY2(value != max, qPrintable(QString::number(k)));
        previous = value;
    }
    SetRandomSource({});
}

void TestParticles::drawOrder()
{
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));

    {
        // VX, VY, Size, Life.
        ScriptedRandom script({100, 200, 150, 5000});
        // Every scripted value is below the step count of its field, so none wraps: 100 gives VX
        // -3 + 1, 200 gives VY -5 + 2, 150 gives Size 4 + 1.5 and 5000 gives Life 700 + 50.
        system.SpawnSparks(1, 10.0f, 20.0f);
        QCOMPARE(script.draws(), 4u);
        QCOMPARE(system.Sparks.size(), 1u);
        const TParticle& spark = system.Sparks[0];
        QCOMPARE(spark.X, 10.0f);
        QCOMPARE(spark.Y, 20.0f);
        QCOMPARE(spark.VX, -2.0f);
        QCOMPARE(spark.VY, -3.0f);
        QCOMPARE(spark.Size, 5.5f);
        QCOMPARE(spark.Life, 750.0f);
    }
    {
        // X, Y (empty, so no draw), VX, VY, Life, then Size.
        ScriptedRandom script({1000, 300, 250, 40000, 120});
        system.SpawnShells(1);
        QCOMPARE(script.draws(), 5u);
        QCOMPARE(system.Shells.size(), 1u);
        const TShell& shell = system.Shells[0];
        QCOMPARE(shell.X, 60.0f);
        QCOMPARE(shell.Y, TestHeight);
        QCOMPARE(shell.VX, 1.0f);
        QCOMPARE(shell.VY, -17.5f);
        // Life is drawn before Size, unlike the order of Init's arguments. Swapped, 40000 would
        // reduce to 0 of 200 steps and give Size 6, and 120 would give Life 1001.2.
        QCOMPARE(shell.Life, 1400.0f);
        QCOMPARE(shell.Size, 7.2f);
    }
}

void TestParticles::countOfZeroOrLessDoesNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << 0;
    QTest::newRow("minus one") << -1;
    // INT_MIN has no positive counterpart and turns into a huge number when converted to unsigned,
    // so it catches a count that is negated or converted before it is checked.
    QTest::newRow("most negative") << INT_MIN;
}

void TestParticles::countOfZeroOrLessDoesNothing()
{
    QFETCH(int, count);
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));
    // One entry in each list, so that a call which clears a list shows up as well as one which
    // adds to it.
    system.Sparks.push_back(make<TParticle>(1, 2, 3, 4, 5, 6));
    system.Shells.push_back(make<TShell>(7, 8, 9, 10, 11, 12));

    ScriptedRandom script;
    system.SpawnSparks(count, 0.0f, 0.0f);
    system.SpawnShells(count);
    QCOMPARE(script.draws(), 0u);
    QCOMPARE(system.Sparks.size(), 1u);
    QCOMPARE(system.Shells.size(), 1u);
}

void TestParticles::sparkUpdate()
{
    TParticle spark = make<TParticle>(10.0f, 20.0f, 1.5f, -5.0f, 4.0f, 100.0f);

    // Moves by the velocity from before the Step, then gravity acts.
    QVERIFY(spark.Update());
    QCOMPARE(spark.X, 11.5f);
    QCOMPARE(spark.Y, 15.0f);
    QCOMPARE(spark.VX, 1.5f);
    QCOMPARE(spark.VY, -4.7f);
    QCOMPARE(spark.Size, 3.95f);
    QCOMPARE(spark.Life, 70.0f);

    QVERIFY(spark.Update());
    QCOMPARE(spark.X, 13.0f);
    QCOMPARE(spark.Y, 10.3f);
    QCOMPARE(spark.VX, 1.5f);
    QCOMPARE(spark.VY, -4.4f);
    QCOMPARE(spark.Size, 3.9f);
    QCOMPARE(spark.Life, 40.0f);

    // Life goes from 40 to 10, which still counts as alive, and then to -20. The value is left
    // below zero, not clamped.
    QVERIFY(spark.Update());
    QVERIFY(!spark.Update());
    QCOMPARE(spark.Life, -20.0f);
}

void TestParticles::sparkLifetime_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<float>("life");
    QTest::addColumn<int>("lastStep"); // the Step whose Update returns false

    // Each Step takes 30 from Life and 0.05 from Size, and the particle dies once either is 0 or
    // less. 700 / 30 is 23.3, so Step 24 ends it; 720 reaches exactly 0 on Step 24, while 720.01
    // still has 0.01 left and needs Step 25.
    QTest::newRow("life 700") << 4.0f << 700.0f << 24;
    QTest::newRow("life 720 ends at exactly 0") << 4.0f << 720.0f << 24;
    QTest::newRow("life 720.01") << 4.0f << 720.01f << 25;
    QTest::newRow("longest configured life") << 4.0f << 1399.99f << 47;
    QTest::newRow("life 30 ends at once") << 4.0f << 30.0f << 1;
    QTest::newRow("size 0.05 ends at once") << 0.05f << 1000.0f << 1;
    QTest::newRow("size 0.1 ends at exactly 0") << 0.1f << 1000.0f << 2;
    // Eighty float subtractions of 0.05 leave a sliver above 0 of the 4.
    QTest::newRow("smallest configured size") << 4.0f << 1e6f << 81;
}

void TestParticles::sparkLifetime()
{
    QFETCH(float, size);
    QFETCH(float, life);
    QFETCH(int, lastStep);

    TParticle spark = make<TParticle>(0, 0, 0, 0, size, life);
    int step = 1;
    // The bound on step keeps a spark that never dies from looping forever: step then stops at
    // lastStep + 1 and the comparison fails.
    while (spark.Update() && step <= lastStep)
        ++step;
    QCOMPARE(step, lastStep);
}

void TestParticles::shellUpdate()
{
    TShell shell = make<TShell>(100.0f, TestHeight, 1.0f, -20.0f, 7.0f, 1000.0f);
    QVERIFY(shell.Update());
    QCOMPARE(shell.X, 101.0f);
    QCOMPARE(shell.Y, TestHeight - 20.0f);
    QCOMPARE(shell.VX, 1.0f);
    QCOMPARE(shell.VY, -19.7f);
    // Unlike a spark, a shell keeps its size in flight.
    QCOMPARE(shell.Size, 7.0f);
    QCOMPARE(shell.Life, 970.0f);

    QVERIFY(shell.Update());
    QCOMPARE(shell.Y, TestHeight - 20.0f - 19.7f);
    QCOMPARE(shell.VY, -19.4f);
    QCOMPARE(shell.Size, 7.0f);
    QCOMPARE(shell.Life, 940.0f);
}

void TestParticles::shellBurstRules_data()
{
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("vy");
    QTest::addColumn<float>("life");
    QTest::addColumn<bool>("alive");

    // Each row that ends does so for one reason only, the other values being well clear of their
    // limits, and has a neighbour just on the living side.
    QTest::newRow("in flight") << 300.0f << -10.0f << 1000.0f << true;
    QTest::newRow("life runs out at exactly 0") << 300.0f << -10.0f << 30.0f << false;
    QTest::newRow("life just left") << 300.0f << -10.0f << 30.01f << true;
    QTest::newRow("moves to y 50") << 60.0f << -10.0f << 1000.0f << false;
    QTest::newRow("moves to y 50.5") << 60.5f << -10.0f << 1000.0f << true;
    // The speed is judged after gravity has been added: -2.25 + 0.3 is -1.95, slow enough to
    // burst, while -2.35 + 0.3 is -2.05 and flies on.
    QTest::newRow("slower than 2 after gravity") << 300.0f << -2.25f << 1000.0f << false;
    QTest::newRow("faster than 2 after gravity") << 300.0f << -2.35f << 1000.0f << true;
}

void TestParticles::shellBurstRules()
{
    QFETCH(float, y);
    QFETCH(float, vy);
    QFETCH(float, life);
    QFETCH(bool, alive);
    TShell shell = make<TShell>(100.0f, y, 0.0f, vy, 7.0f, life);
    QCOMPARE(shell.Update(), alive);
}

void TestParticles::burstAppendsSparksAfterExisting()
{
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));
    system.Sparks.push_back(make<TParticle>(1, 1, 0, 0, 5, 1000));
    system.Sparks.push_back(make<TParticle>(2, 2, 0, 0, 5, 1000));
    system.Shells.push_back(make<TShell>(70, 300, 1, -10, 7, 30));   // fuse runs out
    system.Shells.push_back(make<TShell>(80, 300, 0, -10, 7, 1000)); // flies on
    system.Shells.push_back(make<TShell>(90, 60, -1, -10, 7, 1000)); // reaches y 50

    CountingRandom random;
    system.Step();
    // Two shells burst into 150 sparks each at four draws a spark, 1200 in all. The sparks already
    // in the list and the surviving shell draw nothing.
    QCOMPARE(random.draws(), 2u * 150u * 4u);

    QCOMPARE(system.Shells.size(), 1u);
    QCOMPARE(system.Shells[0].X, 80.0f);
    QCOMPARE(system.Shells[0].Y, 290.0f);

    QCOMPARE(system.Sparks.size(), 2u + 2u * 150u);
    // The older sparks stay in front and have aged by one Step, from 1000 to 970.
    QCOMPARE(system.Sparks[0].X, 1.0f);
    QCOMPARE(system.Sparks[0].Life, 970.0f);
    QCOMPARE(system.Sparks[1].X, 2.0f);
    QCOMPARE(system.Sparks[1].Life, 970.0f);

    // The shell visited first (the last one) bursts first, each at its
    // position after the move; the new sparks have not moved yet, and
    // their Life rising with the draw count shows they came in draw order.
    float previousLife = 0.0f;
    for (std::size_t i = 2; i < system.Sparks.size(); ++i) {
        const TParticle& spark = system.Sparks[i];
        const bool first = i < 2 + 150;
        // The last shell moved from 90 to 89 and from 60 to 50 before bursting, the first from 70
        // to 71 and from 300 to 290.
        QCOMPARE(spark.X, first ? 89.0f : 71.0f);
        QCOMPARE(spark.Y, first ? 50.0f : 290.0f);
        // The last spark's Life comes from draw 1199, far below the 70000 steps of the range, so
        // the values cannot wrap and must keep rising across both bursts.
        QVERIFY(spark.Life >= 700.0f && spark.Life > previousLife);
        QVERIFY(spark.Size >= 4.0f);
        previousLife = spark.Life;
    }
    // Draws 0..3 made the first spark.
    QCOMPARE(system.Sparks[2].VX, -3.0f);
    QCOMPARE(system.Sparks[2].VY, -4.99f);
    QCOMPARE(system.Sparks[2].Size, 4.02f);
    QCOMPARE(system.Sparks[2].Life, 700.03f);
}

void TestParticles::stepRemovesDeadKeepingOrder()
{
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));
    // A life of 30 ends in this Step. The dead sit at the front, at the back, alone and side by
    // side, so the removal has to close gaps of each kind; X holds the original index and, with no
    // velocity, keeps it.
    const float sparkLives[] = {30, 100, 30, 200, 30, 30, 500, 30};
    for (int i = 0; i < 8; ++i)
        system.Sparks.push_back(make<TParticle>(float(i), 0, 0, 0, 5, sparkLives[i]));
    // Shells 1, 3 and 4 burst. Visited from the back, they add their sparks in the order 4, 3, 1,
    // while the survivors 0, 2 and 5 keep their own order.
    const float shellLives[] = {1000, 30, 1000, 30, 30, 1000};
    for (int i = 0; i < 6; ++i)
        system.Shells.push_back(make<TShell>(float(i), 300, 0, -10, 7, shellLives[i]));

    CountingRandom random;
    system.Step();

    QCOMPARE(system.Sparks.size(), 3u + 3u * 150u);
    QCOMPARE(system.Sparks[0].X, 1.0f);
    QCOMPARE(system.Sparks[1].X, 3.0f);
    QCOMPARE(system.Sparks[2].X, 6.0f);
    // Bursts from the back of the list first.
    QCOMPARE(system.Sparks[3].X, 4.0f);
    QCOMPARE(system.Sparks[3 + 150].X, 3.0f);
    QCOMPARE(system.Sparks[3 + 300].X, 1.0f);

    QCOMPARE(system.Shells.size(), 3u);
    QCOMPARE(system.Shells[0].X, 0.0f);
    QCOMPARE(system.Shells[1].X, 2.0f);
    QCOMPARE(system.Shells[2].X, 5.0f);
}

void TestParticles::stepMatchesOneByOneRemoval()
{
    // A celebration of several hundred frames, stepped both ways from the
    // same generator state each time, must give identical lists.
    TParticleSystem fast;
    fast.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));
    // Copied after Configure, so both systems start with the same ranges and empty lists.
    TParticleSystem plain = fast;
    std::uint32_t seed = 12345;
    std::size_t mostSparks = 0;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 20 == 0) {
            RandSeed(++seed);
            const int count = Random(4);
            fast.SpawnShells(count);
            RandSeed(seed);
            // The result is thrown away: this call only moves the generator to where it stood when
            // the first system spawned, so both get the same shells.
            Random(4);
            plain.SpawnShells(count);
        }
        // A new seed for every frame, used again for the other system below. Bursts draw during
        // the step, so the lists match only if both visit the dying shells in the same order.
        RandSeed(++seed);
        fast.Step();
        RandSeed(seed);
        stepOneByOne(plain);
        QVERIFY2(sameList(fast.Sparks, plain.Sparks), qPrintable(QString::number(frame)));
        QVERIFY2(sameList(fast.Shells, plain.Shells), qPrintable(QString::number(frame)));
        mostSparks = std::max(mostSparks, fast.Sparks.size());
    }
    // The run has to have seen bursts for the comparison to mean anything.
    QVERIFY(mostSparks >= 300);
    // The lists must not both have run dry by the last frame, or the final comparisons would have
    // been between empty lists.
    QVERIFY(!fast.Sparks.empty() || !fast.Shells.empty());
}

void TestParticles::emptySystemAndClear()
{
    TParticleSystem system;
    system.Configure(DefaultSparkRanges(), DefaultShellRanges(TestHeight));
    {
        ScriptedRandom script;
        system.Step();
        system.Clear();
        QCOMPARE(script.draws(), 0u);
        QVERIFY(system.Sparks.empty());
        QVERIFY(system.Shells.empty());
    }

    // The script's scope has closed, so these spawn from the real generator; only the emptying
    // matters here, not the values.
    system.SpawnShells(3);
    system.SpawnSparks(10, 5.0f, 5.0f);
    system.Clear();
    QVERIFY(system.Sparks.empty());
    QVERIFY(system.Shells.empty());
    // Clear drops the particles but keeps the configured ranges, so spawning can go on without
    // another Configure.
    QVERIFY(sameRanges(system.SparkRanges, DefaultSparkRanges()));
    QVERIFY(sameRanges(system.ShellRanges, DefaultShellRanges(TestHeight)));
}

// Runs the tests without creating an application object, as nothing here needs an event loop. The
// moc output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_APPLESS_MAIN(TestParticles)
#include "tst_particles.moc"
