// Holds the writes made while it lives, on its thread and in the operator
// action (or tick, or worker run) it was made in, to what a form showed:
// the MC gate does not send a write to a unit that changed since the read
// that filled the form (RuvFormReads). Made where the write is made, so no
// timer, box or worker falls outside.
#ifndef KESTRUN_RUVWRITEHOLD_H
#define KESTRUN_RUVWRITEHOLD_H

#include "ruvformreads.h"

class RuvWriteHold {
public:
    explicit RuvWriteHold(const RuvFormReads &reads);
    explicit RuvWriteHold(const RuvFormReads::Stamp &stamp);
    ~RuvWriteHold();
    RuvWriteHold(const RuvWriteHold &) = delete;
    RuvWriteHold &operator=(const RuvWriteHold &) = delete;

    // The innermost hold of the calling thread made in the action under way
    // (null: none).
    static const RuvFormReads::Stamp *current();

private:
    RuvFormReads::Stamp stamp_;
    quint64 token_;
};

#endif
