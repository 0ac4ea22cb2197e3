// How a test reads what a write report told: the box's parts in order,
// and the message log's red lines.
#ifndef KESTRUN_TESTS_REPORT_RIG_H
#define KESTRUN_TESTS_REPORT_RIG_H

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "failurelog_rig.h"
#include "ruv.h"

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

// The boxes shown after a write since the last look that did not come from
// the write report, a line each (empty when all did). Looking clears them.
inline std::string ownBoxesAfterWrites()
{
    return takeBoxesAfterWritesNotReported().join(QLatin1Char('\n')).toStdString();
}

}  // namespace krig

#endif
