// A main window made the way start-up makes it, its Kestrun.xml in a fresh
// directory (auto connect off), the stand-in MC beside it and every message
// box recorded. Tests connect it themselves when they need the link.
#ifndef KESTRUN_TESTS_WINDOW_RIG_H
#define KESTRUN_TESTS_WINDOW_RIG_H

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "configfile.h"
#include "mc_rig.h"
#include "oammainwindow.h"
#include "ruv.h"

namespace krig {

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(const char *tag) : tag_(tag) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        McRig::useFreshLogDir(tag_);
        configFilePath = dir.filePath(QStringLiteral("Kestrun.xml"));
        ASSERT_EQ(writeDefaultConfigFile(configFilePath, QStringLiteral("127.0.0.1"), 9001), 0);
        ASSERT_EQ(writeAutoConnectConfig(0), 0);
        setMainWindowParent(&hiddenParent);
        window = std::make_unique<OamMainWindow>(nullptr);
        setMainWindow(window.get());
    }

    void TearDown() override
    {
        window->shutDownThreads();
        window.reset();
        setMainWindow(nullptr);
        setMainWindowParent(nullptr);
    }

    QTemporaryDir dir;
    McRig rig;
    BoxRecorder boxes;
    QWidget hiddenParent;
    std::unique_ptr<OamMainWindow> window;

private:
    const char *tag_;
};

}  // namespace krig

#endif
