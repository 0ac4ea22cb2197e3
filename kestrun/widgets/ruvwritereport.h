// How every Set tells its outcome: the writes one operator action made, each
// by the item the window names it by, and one box at the end.
// - Success only when at least one write was sent and every write sent was
//   answered 0 (the MC refuses with positive codes and with -1 alike).
// - Nothing to send (nothing failed, nothing left untried): "nothing to
//   write" in an information box with OK alone, never a success.
// - Otherwise one error box (and a red message-log line): the window's
//   failure text, then what was written, what failed with its reason, and
//   what was not tried.
// A write the MC gate left out (the MC silent earlier in the action) counts
// as not tried; one the gate refused (its unit changed or gone) as failed,
// with the gate's reason.
#ifndef KESTRUN_RUVWRITEREPORT_H
#define KESTRUN_RUVWRITEREPORT_H

#include <QString>
#include <QStringList>

#include <functional>

enum class MsgBoxKind;

class RuvWriteReport {
public:
    enum class OnFailure {
        Stop,   // the writes after a failure are not tried
        GoOn,   // each write is tried, whatever the ones before did
    };
    explicit RuvWriteReport(OnFailure onFailure = OnFailure::Stop);

    // Makes write() for item unless the report stops (an earlier failure
    // with OnFailure::Stop, or the MC silent): then item is not tried.
    // write returns the export's result; the reason is read right after it.
    // True when the write was sent and answered 0.
    bool attempt(const QString &item, const std::function<int()> &write);
    // A write made elsewhere: its result, the reason read now.
    bool made(const QString &item, int result);
    // The same, the reason told in the window's words for the code (say,
    // that the node it went to was removed).
    bool made(const QString &item, int result, const std::function<QString(int code)> &reasonText);
    // A failure without a call (a value the MC would refuse, a record not read).
    void failed(const QString &item, const QString &reason);
    void notTried(const QString &item);
    // Items of a list left once the report stopped.
    void notTried(const QStringList &items);

    // The line naming what was done, "%1" the items (finished, translated):
    // "Reset: %1" for a window whose writes are resets. "Written: %1" unset.
    void setDoneText(const QString &text) { doneText_ = text; }

    // No more writes are tried.
    bool stopped() const;
    bool anySent() const { return !written_.isEmpty() || sentAndFailed_ > 0; }
    bool succeeded() const { return !written_.isEmpty() && failures_.isEmpty() && notTried_.isEmpty(); }
    const QStringList &written() const { return written_; }
    const QStringList &failures() const { return failures_; }
    const QStringList &notTriedItems() const { return notTried_; }

    // The box names at most `most` items of each list, then how many more
    // (a long batch would make a box taller than the screen); the
    // message-log line names every one. 0, the default: the box names all.
    void setBoxItems(int most) { boxItems_ = most; }

    // What was written, failed and not tried, a line each.
    QString summary() const { return summaryOf(0); }
    // Tells it: success (an information box with success), nothing to
    // write (an information box), or failure (failure's text, then the
    // summary). True for success. Both texts are finished.
    bool tell(const QString &success, const QString &failure) const;
    // The same once the slot returns (an event another thread waits on
    // ended the run); the message log has the failure at once.
    void tellLater(const QString &success, const QString &failure) const;
    // What tell() would show, for a window that shows it in a view of its
    // own (a worker's progress lines): the box's kind and text. Nothing is
    // shown or logged.
    struct Outcome {
        MsgBoxKind kind;
        QString text;
    };
    Outcome outcome(const QString &success, const QString &failure) const;

    // One write's outcome told at once: result is its export's answer,
    // failure a finished text whose lowest remaining placeholder takes the
    // reason. True for success (0 alone). An empty success shows no box
    // (a window whose success shows itself).
    static bool tellOne(int result, const QString &failure, const QString &success);
    // The same for a write the MC also answers per item (a parameter
    // record): sent is the export's result, answer the item's, read only
    // when the export took the message. The window words the reason.
    static bool tellOne(int sent, int answer, const QString &failure, const QString &success,
                        const std::function<QString(int code)> &reasonText);

private:
    QString summaryOf(int most) const;

    OnFailure onFailure_;
    int boxItems_ = 0;
    bool stop_ = false;
    int sentAndFailed_ = 0;
    QStringList written_, failures_, notTried_;
    QString doneText_;
};

#endif
