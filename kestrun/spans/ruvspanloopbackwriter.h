// What both loop-back tabs do: read the loop-back state of the spans the
// clicked item stands for (Save waits for every one of them), and on save
// write one setting to the clicked span, or to spans 0-7 of the clicked
// board going on after failures, telling the outcome in one box in the
// tab's own words.
#ifndef KESTRUN_RUVSPANLOOPBACKWRITER_H
#define KESTRUN_RUVSPANLOOPBACKWRITER_H

#include <QByteArray>
#include <QString>

#include <functional>

#include "widgets/ruvformreads.h"

class RuvSpanChannelTreeWidgetItem;

struct RuvSpanLoopbackTexts {
    std::function<QString(int span)> spanDone;
    QString failed;           // head of the box when nothing was written
    QString boardIncomplete;  // head of the box after a board written in part
    QString boardDone;
};

class RuvSpanLoopbackWriter {
public:
    // What the spans of an item hold.
    enum class Held {
        Unread,  // a span's read failed: nothing to show, nothing to write
        Same,    // every span holds the state read
        Differ,  // the board's spans hold different states
    };

    // read(node, board, span, state) returns 0 on success and the span's
    // state as bytes; it is asked for the clicked span, or for spans 0-7 of
    // the clicked board until one fails. *state gets the state with Same.
    // The reads are the page's fill (reads): its Save is held to them.
    static Held read(const RuvSpanChannelTreeWidgetItem *item,
                     const std::function<int(int, int, int, QByteArray *)> &read, QByteArray *state,
                     RuvFormReads &reads);
    // write(node, board, span) returns 0 on success; held to reads.
    static void save(const RuvSpanChannelTreeWidgetItem *item, const std::function<int(int, int, int)> &write,
                     const RuvSpanLoopbackTexts &texts, const RuvFormReads &reads);

private:
    static Held readSpans(const RuvSpanChannelTreeWidgetItem *item,
                          const std::function<int(int, int, int, QByteArray *)> &read, QByteArray *state);
};

#endif
