/*
 * Brings the console up and takes it down again. runConsole calls prepareConsole for paths, log,
 * parent window, font and language, shows a splash screen, opens the main window and runs the
 * event loop. The order matters: the configuration is read only after the paths are set, and the
 * main window needs the stored parent. On exit, deleting the parent window deletes the main window
 * too, and the remaining pollers are reaped last.
 */
#include "startup.h"

#include "configdocument.h"
#include "configfile.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "ruvmainwindowparent.h"

#include <telvord.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QSplashScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// Type 4 gives 75, while 6 or a negative type falls outside the table and gives -1.
int fontWeightForType(int type)
{
    static const int kWeights[] = {-1, 50, 25, 63, 75, 87};
    return type >= 0 && type <= 5 ? kWeights[type] : -1;
}

namespace {

// How long the exit waits for pollers left inside a Telvord call once their calls are ended.
constexpr int kPollerReapMs = 5000;
void applyFontAndCodec()
{
    int size = 10;
    int type = -1;
    char code[kConfigCodecSize] = "NULL";
    if (readFontConfig(&size, &type, code) != 0) {
        // A failed read may have filled some of the values already, so all three go back to their
        // defaults.
        size = 10;
        type = -1;
        std::strcpy(code, "NULL");
    }
    if (size != 0)
        QApplication::setFont(QFont(QStringLiteral("Times"), size, fontWeightForType(type), false));
    // Only the console's own 8-bit conversions use it; file names and tr()
    // sources stay UTF-8.
    selectConsoleCodec(code);
}

bool configAsksForChinese()
{
    ConfigDocument doc = ConfigDocument::fromFile(configFilePath);
    const std::optional<QString> language = doc.value("MC", "LANGUAGE");
    // atoi gives 0 for text without a leading number, so a missing or non-numeric entry means not
    // Chinese.
    return language && std::atoi(language->toLocal8Bit().constData()) == 1;
}
}  // namespace

int prepareConsole(bool *chinese, const QString &appDir)
{
    setAppPaths(appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir);

    LOG_FILTER filter;
    std::memset(&filter, 0, sizeof filter);
    QString problem;
    // The first failure ends the chain, and an empty problem afterwards means success. A failed
    // read that left no text gets one here, so it cannot pass as success.
    if (readLogConfig(filter.sw, &problem) < 0)
        problem = problem.isEmpty() ? QStringLiteral("its <LOG> section cannot be read") : problem;
    else if (OAM_sr_SetLogDir(QFile::encodeName(logDirPath).constData()) != 0)
        problem = QStringLiteral("the library refuses the log folder %1").arg(logDirPath);
    else if (OAM_sr_SetLogFilter(&filter) != 0)
        problem = QStringLiteral("the library refuses the log switches");
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "kestrun: cannot set up the log from %s: %s\n",
                     QFile::encodeName(configFilePath).constData(), problem.toLocal8Bit().constData());
        return 1;
    }

    createMainWindowParent();
    applyFontAndCodec();

    // Both live for the whole process.
    setTranslator(new QTranslator);
    setQtTranslator(new QTranslator);
    *chinese = configAsksForChinese();
    installLanguage(*chinese);
    return 0;
}

QWidget *createMainWindowParent()
{
    auto *parent = new RuvMainWindowParent(nullptr);
    setMainWindowParent(parent);
    parent->setWindowOpacity(0.0);
    parent->show();
    parent->setMaximumSize(1, 1);
    parent->move(-1024, -1024);
    return parent;
}

OamMainWindow *openMainWindow(bool chinese)
{
    auto *window = new OamMainWindow(mainWindowParent());
    setMainWindow(window);
    window->isChinese = chinese ? 1 : 0;
    window->setGeometry(150, 100, 900, 700);
    window->show();
    return window;
}

int runConsole(QApplication &app)
{
    bool chinese = false;
    if (const int failed = prepareConsole(&chinese))
        return failed;

    auto *splash = new QSplashScreen;
    splash->setPixmap(QPixmap(QStringLiteral(":/images/startface.bmp")));
    splash->show();
    splash->showMessage(QCoreApplication::translate("QObject", "Setting up the Quorlane..."),
                        Qt::AlignRight | Qt::AlignTop, Qt::white);
    // The event loop is not running yet, so the splash screen is painted only if events are
    // processed by hand.
    QCoreApplication::processEvents();
    splash->showMessage(QStringLiteral("Established connections"), Qt::AlignLeft, Qt::black);
    QCoreApplication::processEvents();

    QCoreApplication::setOrganizationName(QStringLiteral("VarkoCom"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorlane"));

    OamMainWindow *window = openMainWindow(chinese);
    splash->finish(window);
    // The deletion waits for the event loop that exec() starts below.
    splash->deleteLater();

    const int result = app.exec();
    // The main window goes with its parent; its destructor ends the threads.
    setMainWindow(nullptr);
    // The stored main window is already null here, so code that looks it up during the destruction
    // finds none instead of a half-destroyed one.
    delete mainWindowParent();
    setMainWindowParent(nullptr);
    // Pollers the window had to leave inside a Telvord call go too.
    CRuvDevManager::reapDetachedPollers(kPollerReapMs, true);
    return result;
}
