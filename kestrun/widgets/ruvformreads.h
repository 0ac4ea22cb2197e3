// When what a form shows was read. A form (a window, a tab, a pane) keeps
// one RuvFormReads; the read that fills it runs inside a Filling scope, and
// each unit it reads (answered 0) is stamped with the change number taken
// when that read was sent. Reads outside the scope (polls, status reads,
// reads made inside a write, reads for another form) never renew it.
//
// A write the form makes runs under a RuvWriteHold of its stamp: the MC
// gate does not send it to a unit that changed (left, came back, another
// model or address, a board gone or come, the link lost) since the read
// that filled the values it carries. The next fill renews the stamp, so a
// write after the form's own read always goes.
#ifndef KESTRUN_RUVFORMREADS_H
#define KESTRUN_RUVFORMREADS_H

#include <QList>
#include <QMutex>
#include <QPointer>

#include <array>
#include <functional>

#include "base/ruvnetworkchanges.h"

class QWidget;

class RuvFormReads {
public:
    // What a form showed, unit by unit, as change numbers. A value: a worker
    // or a menu takes a copy when it starts or opens.
    class Stamp {
    public:
        // Nothing read: every unit counts as changed.
        Stamp() = default;
        // Everything as it stands now (a view that draws the device model
        // live: a menu holds to what it showed when it opened).
        static Stamp now();
        // The change number unit's values were read at.
        quint64 readAt(RuvUnit unit) const;
        // The unit left the MC's list or changed since it was read.
        bool changedSince(RuvUnit unit) const;
        void setRead(RuvUnit unit, quint64 at);
        // Units not read one by one count as read at base.
        void setBase(quint64 base);

    private:
        bool any_ = false;
        quint64 base_ = 0;
        // One past the change number; 0: not read on its own (base).
        std::array<quint64, RuvUnit::count()> at_{};
    };

    // owner: the window the form is part of (its title carries the mark of
    // units changed since read).
    explicit RuvFormReads(QWidget *owner);
    ~RuvFormReads();
    RuvFormReads(const RuvFormReads &) = delete;
    RuvFormReads &operator=(const RuvFormReads &) = delete;

    // The form's fill: reads made on this thread inside it, in the same
    // operator action or tick (not in a box's event loop opened meanwhile),
    // answered 0, stamp the units they read. Units the fill does not read
    // count as read when it began. Nests: the innermost scope takes them.
    class Filling {
    public:
        explicit Filling(RuvFormReads &reads);
        ~Filling();
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        RuvFormReads &reads_;
        quint64 token_;
        friend class RuvFormReads;
    };

    // Runs read (true: it read what the form shows) as the form's fill; a
    // read that failed leaves nothing to write (forget).
    bool fill(const std::function<bool()> &read);

    // The form shows what the device model holds of unit now (no read).
    void markRead(RuvUnit unit);
    // The form shows what a read of unit sent at change number `at` gave.
    void markRead(RuvUnit unit, quint64 at);
    // Nothing read: the form shows nothing to write (a failed fill).
    void forget();

    Stamp stamp() const;
    // Units read that changed since (in order).
    QList<RuvUnit> changedSinceRead() const;
    // Whether a fill ever succeeded (something to write).
    bool everRead() const;

    // The windows' title marks: the units changed since read of every form
    // of window, and whether window has any form at all.
    static QList<RuvUnit> changedIn(const QWidget *window);
    static bool hasForms(const QWidget *window);

    // The gate: a read of unit sent at change number `at` was answered
    // result on this thread.
    static void readAnswered(RuvUnit unit, quint64 at, int result);

private:
    void stampRead(RuvUnit unit, quint64 at);

    QPointer<QWidget> owner_;
    mutable QMutex mutex_;
    Stamp stamp_;
    // Units read one by one since the form was made (for the mark).
    std::array<bool, RuvUnit::count()> read_{};
};

#endif
