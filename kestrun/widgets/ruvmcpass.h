// One pass of Telvord calls on the GUI thread, or on a worker that opens
// one (see RuvMcGate): every call
// made while it lives takes part, however deep. A periodic refresh opens
// one and returns at once when skipped(): the MC is silent, the tick asks
// nothing and the window keeps what it shows.
#ifndef KESTRUN_RUVMCPASS_H
#define KESTRUN_RUVMCPASS_H

#include "ruvmcgate.h"

#include <functional>
#include <utility>

class RuvMcPass {
public:
    explicit RuvMcPass(RuvMcGate::Kind kind) { RuvMcGate::beginPass(kind, true); }
    // A worker's pass: it ends at its first time-out, and asks nothing once
    // abandoned() says so.
    // owner: the window the worker reads and writes for (its reads count
    // as that window's, its writes are held to them).
    RuvMcPass(RuvMcGate::Kind kind, std::function<bool()> abandoned, const QWidget *owner = nullptr)
    {
        RuvMcGate::beginPass(kind, true, std::move(abandoned), owner);
    }
    ~RuvMcPass() { RuvMcGate::endPass(); }
    RuvMcPass(const RuvMcPass &) = delete;
    RuvMcPass &operator=(const RuvMcPass &) = delete;

    bool skipped() const { return RuvMcGate::periodicSkipped(); }
};

#endif
