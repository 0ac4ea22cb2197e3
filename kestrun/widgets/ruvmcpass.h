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
    RuvMcPass(RuvMcGate::Kind kind, std::function<bool()> abandoned)
    {
        RuvMcGate::beginPass(kind, true, std::move(abandoned));
    }
    ~RuvMcPass() { RuvMcGate::endPass(); }
    RuvMcPass(const RuvMcPass &) = delete;
    RuvMcPass &operator=(const RuvMcPass &) = delete;

    bool skipped() const { return RuvMcGate::periodicSkipped(); }
};

#endif
