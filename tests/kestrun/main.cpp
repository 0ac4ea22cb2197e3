// Console tests run inside one offscreen QApplication.
#include <gtest/gtest.h>


#include "shell/ruvapplication.h"

#include "ruvdevmanager.h"
#include "telvord.h"

// Qt's offscreen platform plugin never frees its screen objects.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QWindowSystemInterface::handleScreenAdded\n";
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RuvApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // A test may leave Telvord connected (the console never shuts it down);
    // its link's memory goes before the process ends.
    OAM_Api_Uninit();
    // Pollers a closed window left inside a Telvord call have ended with it.
    CRuvDevManager::reapDetachedPollers(5000);
    return failed;
}
