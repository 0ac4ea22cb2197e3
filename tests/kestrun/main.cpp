// Console tests run inside one offscreen QApplication.
#include <gtest/gtest.h>

#include <dlfcn.h>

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
    // The JPEG plugin's decoder library holds thread-local data; unloaded at
    // exit it leaves a dead entry that LeakSanitizer's exit scan crashes on.
    // Held here, it stays loaded to the end.
    dlopen("libjpeg.so.62", RTLD_NOW | RTLD_NODELETE);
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
