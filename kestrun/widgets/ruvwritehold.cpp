/*
 * Keeps a list of open holds per thread, from which current() takes the innermost one's stamp if
 * its action token still matches.
 */
#include "ruvwritehold.h"

#include <algorithm>
#include <vector>

#include "ruvmcgate.h"

namespace {
// The holds open on this thread, innermost last.
thread_local std::vector<const RuvWriteHold *> holds_;
}  // namespace

RuvWriteHold::RuvWriteHold(const RuvFormReads &reads) : RuvWriteHold(reads.stamp()) {}

RuvWriteHold::RuvWriteHold(const RuvFormReads::Stamp &stamp) : stamp_(stamp), token_(RuvMcGate::actionToken())
{
    holds_.push_back(this);
}

// Removal is by address, so holds may end in any order, but on the thread that made them.
RuvWriteHold::~RuvWriteHold() { holds_.erase(std::remove(holds_.begin(), holds_.end(), this), holds_.end()); }

const RuvFormReads::Stamp *RuvWriteHold::current()
{
    if (holds_.empty())
        return nullptr;
    const RuvWriteHold *hold = holds_.back();
    return hold->token_ == RuvMcGate::actionToken() ? &hold->stamp_ : nullptr;
}
