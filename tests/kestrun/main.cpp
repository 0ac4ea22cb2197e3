// Console tests run inside one offscreen QApplication.
#include <gtest/gtest.h>

#include <QApplication>

// Qt's offscreen platform plugin never frees its screen objects.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QWindowSystemInterface::handleScreenAdded\n";
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
