// SPDX-License-Identifier: MIT
// A new game on the real window, as F2 runs it: every cell is dealt afresh,
// and the board is repainted once, synchronously, to the X server. Run on a real
// display (bench/newgame.sh starts a private one); QT_SCALE_FACTOR=2 measures
// it at twice the density.
#include "app/Unit1.h"
#include "bench/RunBenchmarks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace
{

TForm1* window = nullptr;

void BM_NewGame(benchmark::State& state)
{
    TForm1& form = *window;
    TBoard& board = *form.findChild<TBoard*>(QStringLiteral("board"));
    for (auto _ : state) {
        board.NewGame();
        // What the server sent back is handled between deals, untimed, as
        // the event loop would between two presses of F2.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["ratio"] = form.devicePixelRatio();
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto form = std::make_unique<TForm1>();
    window = form.get();
    form->show();
    // Dealt on an exposed, painted window only.
    QDeadlineTimer deadline(10'000);
    while (!(form->windowHandle() && form->windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!form->windowHandle() || !form->windowHandle()->isExposed()) {
        std::fprintf(stderr, "bench_newgame: the window was not shown\n");
        return 1;
    }
    QCoreApplication::processEvents();
    return RunBenchmarks(argc, argv);
}
