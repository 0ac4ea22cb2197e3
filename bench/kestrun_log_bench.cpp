// The message log's once-a-second redraw with a full log (10,000 lines):
// what one, ten or a hundred new lines cost to show, against laying out the
// whole log again. Runs on Qt's offscreen platform, in a shown plain text view,
// with layout and painting done in each iteration.
#include "eventlines.h"
#include "messagelogdrawer.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <ctime>
#include <memory>

namespace {

QApplication &app()
{
    static int argc = 1;
    static char name[] = "kestrun_log_bench";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *instance;
}

QString logLine(int n)
{
    const QString text = QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;Span[0:1:%1]Status:Alarm %2").arg(n % 8).arg(n);
    return eventlines::buildLine(text, 2, std::time(nullptr));
}

struct FullLog {
    QPlainTextEdit view;
    MessageLogDrawer drawer;
    QStringList lines;
    int next = 0;

    explicit FullLog(int size = eventlines::kMaxLogLines)
    {
        view.resize(900, 240);
        view.show();
        for (; next < size; ++next)
            eventlines::prependLine(lines, logLine(next), size);
        drawer.draw(&view, lines, lines.size());
        settle();
    }

    void add(int count, int size = eventlines::kMaxLogLines)
    {
        for (int i = 0; i < count; ++i)
            eventlines::prependLine(lines, logLine(next++), size);
    }

    // Layout finished and the visible part painted, as the event loop would.
    void settle()
    {
        view.document()->documentLayout()->documentSize();
        QApplication::processEvents();
        view.viewport()->repaint();
    }
};

void BM_LogRedrawNewLines(benchmark::State &state)
{
    app();
    FullLog log;
    const int fresh = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        log.add(fresh);
        state.ResumeTiming();
        log.drawer.draw(&log.view, log.lines, fresh);
        log.settle();
    }
    state.counters["lines"] = log.view.document()->blockCount();
}
BENCHMARK(BM_LogRedrawNewLines)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// One new line in a log of 100 to 10,000 lines (the bound): the cost should
// not follow the log's size.
void BM_LogRedrawOneLineBySize(benchmark::State &state)
{
    app();
    const int size = static_cast<int>(state.range(0));
    FullLog log(size);
    for (auto _ : state) {
        state.PauseTiming();
        log.add(1, size);
        state.ResumeTiming();
        log.drawer.draw(&log.view, log.lines, 1);
        log.settle();
    }
    state.counters["lines"] = log.view.document()->blockCount();
}
BENCHMARK(BM_LogRedrawOneLineBySize)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The whole log laid out again for one new line: the redraw's former cost.
void BM_LogRedrawWholeLog(benchmark::State &state)
{
    app();
    FullLog log;
    for (auto _ : state) {
        state.PauseTiming();
        log.add(1);
        log.drawer.reset();
        state.ResumeTiming();
        log.drawer.draw(&log.view, log.lines, 1);
        log.settle();
    }
    state.counters["lines"] = log.view.document()->blockCount();
}
BENCHMARK(BM_LogRedrawWholeLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
