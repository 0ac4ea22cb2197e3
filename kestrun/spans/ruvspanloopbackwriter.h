// What both loop-back tabs do: read the loop-back state of the spans the
// clicked item stands for (Save waits for every one of them), and on save
// write one setting to the clicked span, or to spans 0-7 of the clicked
// board going on after failures, reporting each failure and the outcome in
// the tab's own words.
#ifndef KESTRUN_RUVSPANLOOPBACKWRITER_H
#define KESTRUN_RUVSPANLOOPBACKWRITER_H

#include <QString>

#include <functional>

class RuvSpanChannelTreeWidgetItem;

struct RuvSpanLoopbackTexts {
    std::function<QString(int span, const QString &reason)> spanFailed;
    std::function<QString(int span)> spanDone;
    QString boardIncomplete;  // warning after a board with failures
    QString boardDone;
};

class RuvSpanLoopbackWriter {
public:
    // read(node, board, span) returns 0 on success; it is asked for the
    // clicked span, or for spans 0-7 of the clicked board until one fails.
    // True when every span the item stands for was read.
    static bool read(const RuvSpanChannelTreeWidgetItem *item, const std::function<int(int, int, int)> &read);
    // write(node, board, span) returns 0 on success.
    static void save(const RuvSpanChannelTreeWidgetItem *item, const std::function<int(int, int, int)> &write,
                     const RuvSpanLoopbackTexts &texts);
};

#endif
