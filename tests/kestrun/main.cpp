// Console tests run inside one offscreen QApplication.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ruv.h"
#include "ruvdevmanager.h"
#include "shell/ruvapplication.h"
#include "telvord.h"

namespace {

// Names, after each test, the boxes a window showed after a write that did
// not come from the outcome piece (RuvWriteReport): the windows still to
// bring to it. Only the write report's own tests fail on such a box.
class BoxAfterWriteAudit : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        // A test is an action of its own: a write of the one before is not its.
        noteOperatorActionBegins();
        takeBoxesAfterWritesNotReported();
    }
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        for (const QString &text : takeBoxesAfterWritesNotReported())
            std::fprintf(stderr, "%s.%s: a write was followed by a box not from the outcome piece: %s\n",
                         info.test_suite_name(), info.name(), qPrintable(text));
    }
};

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RuvApplication app(argc, argv);
#if defined(__SANITIZE_ADDRESS__)
    // Qt's offscreen platform plugin never frees its screen objects. Marked
    // as no leak here, nothing is left to report at the exit: a suppression
    // would have every process symbolize their stacks, a third of a second.
    for (QScreen *screen : QGuiApplication::screens())
        __lsan_ignore_object(screen->handle());
#endif
    // The font start-up gives the console from its default Kestrun.xml.
    QApplication::setFont(QFont(QStringLiteral("Times"), 10));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new BoxAfterWriteAudit);
    const int failed = RUN_ALL_TESTS();
    // A test may leave Telvord connected (the console never shuts it down);
    // its link's memory goes before the process ends.
    OAM_Api_Uninit();
    // Pollers a closed window left inside a Telvord call have ended with it.
    CRuvDevManager::reapDetachedPollers(5000);
    return failed;
}
