/*
 * Reads and writes a loop-back setting through callbacks the caller passes in, so the same code
 * serves a single span or a board's eight. Reading compares the raw state bytes of the spans
 * inside the page's form fill. Saving runs under a hold built from the same reads and collects
 * each span's outcome into one report.
 */
#include "ruvspanloopbackwriter.h"

#include <QStringList>

#include "ruvspanchanneltreewidgetitem.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kSpans = 8;

QString spanName(int span) { return QStringLiteral("[No:%1]").arg(span); }

}  // namespace

RuvSpanLoopbackWriter::Held RuvSpanLoopbackWriter::read(const RuvSpanChannelTreeWidgetItem *item,
                                                        const std::function<int(int, int, int, QByteArray *)> &read,
                                                        QByteArray *state, RuvFormReads &reads)
{
    Held held = Held::Unread;
    // The lambda's result tells the fill whether the reads worked; Differ counts as a success,
    // since each span did answer.
    reads.fill([&] {
        held = readSpans(item, read, state);
        return held != Held::Unread;
    });
    return held;
}

RuvSpanLoopbackWriter::Held RuvSpanLoopbackWriter::readSpans(const RuvSpanChannelTreeWidgetItem *item,
                                                             const std::function<int(int, int, int, QByteArray *)> &read,
                                                             QByteArray *state)
{
    if (!item || item->info->board.brdType == 255)
        return Held::Unread;
    const int n = item->info->board.nodeNo;
    const int b = item->info->board.brdNo;
    if (item->isSpan)
        return read(n, b, item->info->spanNo, state) == 0 ? Held::Same : Held::Unread;
    bool same = true;
    QByteArray first;
    // One failed span makes the whole board Unread, so a partial comparison can't pass for Same.
    // With Differ, *state is left untouched.
    for (int s = 0; s < kSpans; ++s) {
        QByteArray held;
        if (read(n, b, s, &held) != 0)
            return Held::Unread;
        if (s == 0)
            first = held;
        same = same && held == first;
    }
    if (!same)
        return Held::Differ;
    *state = first;
    return Held::Same;
}

void RuvSpanLoopbackWriter::save(const RuvSpanChannelTreeWidgetItem *item,
                                 const std::function<int(int, int, int)> &write, const RuvSpanLoopbackTexts &texts,
                                 const RuvFormReads &reads)
{
    if (!item)
        return;
    const RuvWriteHold hold(reads);
    const int n = item->info->board.nodeNo;
    const int b = item->info->board.brdNo;
    // A board's spans are written one by one whatever the one before did.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    const int first = item->isSpan ? item->info->spanNo : 0;
    const int last = item->isSpan ? first : kSpans - 1;
    // A span item runs this loop once, a board from 0 to 7. If the gate refuses span 3, spans 4 to
    // 7 are reported as not tried and the loop ends.
    for (int s = first; s <= last; ++s) {
        if (report.attempt(spanName(s), [&] { return write(n, b, s); }) || !RuvMcGate::lastCallRefused())
            continue;
        // The gate refused the node: it refuses the spans after alike.
        for (int rest = s + 1; rest <= last; ++rest)
            report.notTried(spanName(rest));
        break;
    }
    const QString success = item->isSpan ? texts.spanDone(first) : texts.boardDone;
    report.tell(success, report.written().isEmpty() ? texts.failed : texts.boardIncomplete);
}
