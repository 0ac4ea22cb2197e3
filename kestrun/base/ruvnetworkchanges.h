// What changed in the MC's network, unit by unit, as the device model
// learns it: a node, PRD or M3GC unit leaving or re-entering the MC's list,
// a node changing model or address (a unit replaced between two lists by
// one of the same model is seen by its address), a board of a node leaving or arriving, and the
// link lost or back (every unit). Each change takes the next number of one
// sequence, so "did unit u change since s" is changedAt(u) > s.
//
// The MC gate (widgets/ruvmcgate.h) holds each window's reads against these
// numbers: a write to a unit that changed since the window read it is not
// sent. The device model (the shell's pollers) is the only writer; any
// thread reads.
#ifndef KESTRUN_RUVNETWORKCHANGES_H
#define KESTRUN_RUVNETWORKCHANGES_H

#include <QString>

#include <cstdint>
#include <functional>

// A unit of the network a Telvord call addresses.
struct RuvUnit {
    enum Kind : unsigned char { None, Node, Prd, M3gc };
    Kind kind = None;
    int number = -1;

    bool valid() const;
    // Dense index over every unit (0..count()-1); -1 for none.
    int index() const;
    static constexpr int count() { return 8 + 32 + 32; }
    static RuvUnit fromIndex(int index);
    // "node 1", "PRD 3", "M3GC 0", translated.
    QString text() const;
    bool operator==(const RuvUnit &o) const { return kind == o.kind && number == o.number; }
};

class RuvNetworkChanges {
public:
    // The console's own refusals of a write (the last error after one): the
    // unit changed since the window read it, or it left the MC's list.
    // Outside the MC's 16-bit results.
    static constexpr int kChangedSinceRead = -70001;
    static constexpr int kGone = -70002;
    // The unit of the calling thread's last refused write, for its text.
    static void setRefused(RuvUnit unit);
    static RuvUnit refused();

    // The sequence number of the latest change (0: none yet).
    static quint64 now();
    // When unit last changed (0: never).
    static quint64 changedAt(RuvUnit unit);

    // A unit changed; every unit changed (the link lost or back).
    static void changed(RuvUnit unit);
    static void allChanged();

    // What the MC's last list said of a unit. Until a list was read after
    // the link came up nothing is known, and nothing counts as gone.
    static void setListed(RuvUnit unit, bool listed);
    static void forgetListed();
    // The console itself created the unit (the MC answered its add 0): it
    // counts as listed, and its arrival in the next list is no change.
    static void created(RuvUnit unit);
    static bool arrivalExpected(RuvUnit unit);
    // The console itself moved the unit to another address (the MC answered
    // 0): the next list's new address is no change. Taken once.
    static void moved(RuvUnit unit);
    static bool takeMoveExpected(RuvUnit unit);
    // The last list read lacks the unit.
    static bool gone(RuvUnit unit);

    // Called on the changing thread after each change (a listener that
    // touches widgets queues its work to the GUI thread). Set once, at start.
    static void setListener(std::function<void()> listener);

    // Tests: back to the start.
    static void reset();
};

#endif
