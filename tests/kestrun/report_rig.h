// How a test reads what a write report told: the box's parts in order,
// and the message log's red lines.
#ifndef KESTRUN_TESTS_REPORT_RIG_H
#define KESTRUN_TESTS_REPORT_RIG_H

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

#include "base/ruvconsolehost.h"

namespace krig {

// Each part is in text, none before the one named ahead of it.
inline ::testing::AssertionResult saysInOrder(const QString &text, const std::vector<QString> &parts)
{
    int at = 0;
    for (const QString &part : parts) {
        const int found = text.indexOf(part, at);
        if (found < 0)
            return ::testing::AssertionFailure() << "no \"" << part.toStdString() << "\" at or after " << at
                                                 << " in:\n" << text.toStdString();
        at = found;
    }
    return ::testing::AssertionSuccess();
}

// The red lines of the message log while it lives.
class FailureLines : public RuvConsoleHost {
public:
    FailureLines() { setConsoleHost(this); }
    ~FailureLines() override { setConsoleHost(nullptr); }
    void logFailureLine(const QString &text) override { lines << text; }
    int lookupBoardStatus(unsigned char, unsigned char, signed char, unsigned char *) const override { return -1; }
    bool nodeRemoved(unsigned char) const override { return false; }
    QStringList lines;
};

}  // namespace krig

#endif
