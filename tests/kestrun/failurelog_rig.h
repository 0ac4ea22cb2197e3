// The message log as a window sees it from below the shell: while a
// FailureLog lives it is the console's host, and the red lines the code
// under test writes are kept in order.
#ifndef KESTRUN_TESTS_FAILURELOG_RIG_H
#define KESTRUN_TESTS_FAILURELOG_RIG_H

#include <QStringList>

#include "base/ruvconsolehost.h"

namespace krig {

class FailureLog : public RuvConsoleHost {
public:
    FailureLog() { setConsoleHost(this); }
    ~FailureLog() override { setConsoleHost(nullptr); }
    void logFailureLine(const QString &text) override { lines << text; }
    int lookupBoardStatus(unsigned char, unsigned char, signed char, unsigned char *) const override { return -1; }
    bool nodeRemoved(unsigned char) const override { return false; }
    // The lines that hold text.
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : lines)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    QStringList lines;
};

}  // namespace krig

#endif
