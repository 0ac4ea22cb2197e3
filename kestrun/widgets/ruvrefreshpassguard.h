// Keeps a silent MC from freezing a window once per item: a refresh pass
// that makes many synchronous Telvord calls asks through one guard, and
// after the first time-out (-4096) in the pass the remaining calls of the
// pass are not made and count as failed reads. Make one guard per pass (or
// call beginPass()).
#ifndef KESTRUN_RUVREFRESHPASSGUARD_H
#define KESTRUN_RUVREFRESHPASSGUARD_H

#include <utility>

class RuvRefreshPassGuard {
public:
    static constexpr int kTimeoutError = -4096;

    // Starts a new pass: earlier time-outs are forgotten.
    void beginPass() { timedOut_ = false; }
    // A time-out was seen in this pass: further calls are skipped.
    bool timedOut() const { return timedOut_; }

    // Runs call() (a Telvord export returning 0 on success) unless the pass
    // already timed out; then returns -1 without asking. A call that leaves
    // OAM_sr_lasterr() at -4096 silences the rest of the pass.
    template <class Call>
    int call(Call &&c)
    {
        if (timedOut_)
            return -1;
        const int result = std::forward<Call>(c)();
        noteLastError();
        return result;
    }

    // The error a caller reports for its last call through the guard:
    // -4096 once the pass timed out, else OAM_sr_lasterr().
    int lastError() const;

private:
    void noteLastError();

    bool timedOut_ = false;
};

#endif
