// The fit check of the window walk's tables: every window at the size it
// opens with, in English and in Chinese. Rows are taken a few at a time:
// one link of the stand-in MC serves the windows of a group, so the check
// costs a test's start-up per group, not per window.
#ifndef KESTRUN_TESTS_WALK_FIT_H
#define KESTRUN_TESTS_WALK_FIT_H

#include <QApplication>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "language_rig.h"
#include "walk_fixture.h"

namespace kwalk {

class WindowsFit : public WindowWalk {
public:
    // A fit group opens windows to look at them: it drives nothing.
    bool recordsReach() const override { return false; }
};

// Rows per test: a group's windows stay well within a test's time-out on a
// loaded machine.
constexpr std::size_t kFitRowsPerTest = 8;

// The rows of a table as groups of kFitRowsPerTest, each a row of its own
// that opens its rows' windows in turn, each in English and then in
// Chinese (under its own trace), as a test of one row would; what a row
// leaves open is closed before the next.
template <std::size_t N>
std::vector<WalkedWindow> fitGroups(const WalkedWindow (&rows)[N])
{
    static std::deque<std::string> names;  // rows keep their names as plain pointers
    std::vector<WalkedWindow> groups;
    for (std::size_t first = 0; first < N; first += kFitRowsPerTest) {
        std::vector<const WalkedWindow *> members;
        for (std::size_t i = first; i < N && i < first + kFitRowsPerTest; ++i)
            members.push_back(&rows[i]);
        names.push_back(std::string(members.front()->name) + "To" + members.back()->name);
        WalkedWindow group{names.back().c_str(), names.back().c_str(),
                           [members](WindowWalk &t, const Body &body) {
                               krig::Chinese chinese;
                               ASSERT_TRUE(chinese.loaded());
                               for (const WalkedWindow *row : members) {
                                   SCOPED_TRACE(row->path);
                                   for (const bool inChinese : {false, true}) {
                                       SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
                                       chinese.set(inChinese);
                                       row->open(t, body);
                                       const QWidget *main = t.workView()->window();
                                       for (QWidget *top : QApplication::topLevelWidgets())
                                           if (top != main && top->isVisible())
                                               top->close();
                                       WindowWalk::settle();
                                   }
                               }
                           },
                           {}, {}, {}, {}, {}, {}};
        group.beforeLink = [members](krig::McRig &rig) {
            for (const WalkedWindow *row : members)
                if (row->beforeLink)
                    row->beforeLink(rig);
        };
        groups.push_back(group);
    }
    return groups;
}

}  // namespace kwalk

#endif
