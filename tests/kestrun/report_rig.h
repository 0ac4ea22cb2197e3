// How a test reads the box a write report showed: its parts, in order.
#ifndef KESTRUN_TESTS_REPORT_RIG_H
#define KESTRUN_TESTS_REPORT_RIG_H

#include <gtest/gtest.h>

#include <QString>

#include <vector>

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

}  // namespace krig

#endif
