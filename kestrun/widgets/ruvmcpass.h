// One pass of Telvord calls on the GUI thread (see RuvMcGate): every call
// made while it lives takes part, however deep. A periodic refresh opens
// one and returns at once when skipped(): the MC is silent, the tick asks
// nothing and the window keeps what it shows.
#ifndef KESTRUN_RUVMCPASS_H
#define KESTRUN_RUVMCPASS_H

#include "ruvmcgate.h"

class RuvMcPass {
public:
    explicit RuvMcPass(RuvMcGate::Kind kind) { RuvMcGate::beginPass(kind, true); }
    ~RuvMcPass() { RuvMcGate::endPass(); }
    RuvMcPass(const RuvMcPass &) = delete;
    RuvMcPass &operator=(const RuvMcPass &) = delete;

    bool skipped() const { return RuvMcGate::periodicSkipped(); }
};

#endif
