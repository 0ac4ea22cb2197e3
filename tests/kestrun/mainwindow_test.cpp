// The main window's frame: start-up from Kestrun.xml, menus and tool bar,
// the command slots, hover texts, and a clean end with the threads running.
#include "box_rig.h"
#include "configfile.h"
#include "mc_rig.h"
#include "mc_model.h"
#include "oammainwindow.h"
#include "report_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "startup.h"
#include "text_rig.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHoverEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Replaces what stands between the first <tag> and the </tag> after it, and returns the changed
// copy; the caller's text stays as it was. With PORT and 70000, "<PORT>9001</PORT>" becomes
// "<PORT>70000</PORT>". Nothing is escaped, so the value reaches the file exactly as given, blanks
// and tabs included.
std::string withValue(std::string text, const std::string &tag, const std::string &value)
{
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    const size_t from = text.find(open);
    // The search starts at the opening tag, so a closing one further up is not taken. If the
    // opening tag is missing, from is npos and this search finds nothing either, which the check
    // below relies on.
    const size_t to = text.find(close, from);
    // A missing tag fails the test but does not stop it: an ASSERT needs a function that returns
    // nothing, and this one returns the text, then unchanged.
    EXPECT_NE(from, std::string::npos) << tag;
    if (from != std::string::npos && to != std::string::npos)
        text.replace(from + open.size(), to - from - open.size(), value);
    return text;
}

// A private application directory with its Kestrun.xml, the boxes answered
// by the test, and the window made the way start-up makes it.
class MainWindowTest : public ::testing::Test {
protected:
    // Leaves the window unmade, so that a test can write its Kestrun.xml first and open the window
    // afterwards. A failed ASSERT here keeps the test body from running, but TearDown still runs
    // and has to cope with a window that was never opened.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app")));
        // Comes before anything that reads or writes the configuration, so that the paths the test
        // uses lead into the temporary directory and not to a real installation.
        setAppPaths(root.filePath(QStringLiteral("app")));
        krig::McRig::useFreshLogDir("mainwindow");
        // The process-wide ones, as start-up makes them.
        setTranslator(new QTranslator);
        setQtTranslator(new QTranslator);
    }

    void TearDown() override
    {
        // The order matters. The global pointer is cleared first, so that nothing reached through
        // mainWindow() meets a window being destroyed. Then the windows go, then Telvord, and the
        // translators last, when no window is left to retranslate. If the test never opened a
        // window, the delete gets a null pointer and does nothing.
        setMainWindow(nullptr);
        delete mainWindowParent();  // takes the main window along
        setMainWindowParent(nullptr);
        // Telvord outlives the window (its destructor stopped the threads):
        // the next test links to a stand-in MC of its own, not to this one's.
        OAM_Api_Uninit();
        // Taken out of the application before it is deleted, so that no lookup goes through a dead
        // translator. For a translator that was never installed, the removal only returns false.
        if (QTranslator *t = translator())
            QCoreApplication::removeTranslator(t);
        delete translator();
        setTranslator(nullptr);
        if (QTranslator *t = qtTranslator())
            QCoreApplication::removeTranslator(t);
        delete qtTranslator();
        setQtTranslator(nullptr);
    }

    // The file as an operator might have written it.
    void writeConfig(const std::string &ip, const std::string &port, int autoConnect, int userLogin = 0)
    {
        // Starts from the default text and changes four entries, so that the rest of the file, the
        // language among it, stays at its default. Call it before open(): the window takes its
        // address and its auto-connect setting from the file as it starts.
        std::string text = defaultConfigText(QStringLiteral("127.0.0.1"), 9001);
        text = withValue(text, "IP", ip);
        text = withValue(text, "PORT", port);
        text = withValue(text, "Valid", std::to_string(autoConnect));
        text = withValue(text, "UserLogin", std::to_string(userLogin));
        QFile f(configFilePath);
        // This ASSERT leaves only the helper; the test that called it goes on, marked as failed.
        // On success the file is flushed and closed when f goes out of scope, before the window
        // can read it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    void writeConfigFor(const krig::McRig &rig) { writeConfig(rig.host(), std::to_string(rig.port()), 1); }

    // Gives back the file as it is on disk now. A file that cannot be opened yields a marker and
    // not an empty string, so a failed comparison tells a missing file from an empty one.
    std::string configText() const
    {
        QFile f(configFilePath);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
    }

    // Help > About: the text its box shows, the box closed with its OK.
    QString aboutText(QPointer<QWidget> *shownBox = nullptr)
    {
        QString shown;
        // Has to be queued before about() is called, because that call returns only when its box
        // is closed. The timer then fires in the box's own event loop, reads the text and ends the
        // box. The captured locals are still alive then, as this function is waiting in about().
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            // Held in a QPointer, which turns null when the box is destroyed. Through shownBox the
            // caller gets a copy and can check after the call that the box is gone.
            if (shownBox)
                *shownBox = box;
            if (!box)
                return;
            if (auto *text = box->findChild<QLabel *>(QStringLiteral("aboutText")))
                shown = text->text();
            // Takes the first push button found in the box. Without the click, about() would not
            // return and the test would hang.
            if (auto *ok = box->findChild<QPushButton *>())
                ok->click();
        });
        window->about();
        return shown;
    }

    // Makes the parent before the window, which becomes its child, and keeps the window in the
    // member that the other helpers use. Helpers such as menuTitled() and aboutText() therefore
    // need open() to have run.
    OamMainWindow *open()
    {
        createMainWindowParent();
        window = openMainWindow(false);
        return window;
    }

    // Opens the window against the rig and waits until the view shows units
    // of the given kind.
    QList<RuvResourceModule *> openConnected(krig::McRig &rig, bool (*wanted)(int moduleType), int count)
    {
        // Writes the configuration, opens the window and waits for the units, so a test puts its
        // units into the rig's network before calling this. The count is a lower bound: the list
        // can hold more items than asked for, and after a timeout it holds fewer and the test is
        // marked as failed. The items belong to the view, not to the caller.
        writeConfigFor(rig);
        open();
        QList<RuvResourceModule *> found;
        const bool shown = krig::waitFor([&] {
            // Each poll builds the list anew; without the clear, an item seen in two polls would
            // count twice and end the wait too early.
            found.clear();
            for (RuvResourceModule *item : window->workView->moduleList())
                if (wanted(item->moduleType()))
                    found.append(item);
            return found.size() >= count;
        });
        EXPECT_TRUE(shown) << "units shown: " << found.size();
        return found;
    }

    // Looks through the menu bar's top level only and compares the title with its ampersand, in
    // the language shown now. After a switch to Chinese "&MC" is no longer found, so a test that
    // switches keeps the pointer from before. Gives null if nothing matches.
    QMenu *menuTitled(const QString &title) const
    {
        for (QAction *a : window->menuBar()->actions())
            if (a->menu() && a->text() == title)
                return a->menu();
        return nullptr;
    }
    // Searches the window's whole tree of children, so it also finds an action that is in no menu.
    // The first match on the current text wins; an action whose text changes has to be looked up
    // before the change and kept. Gives null if nothing matches.
    QAction *actionTexted(const QString &text) const
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Turns actions into a list that can be compared in one step, order included. A separator
    // becomes "-", so its place is checked too.
    static QStringList textsOf(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *a : actions)
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }

    static size_t received(const krig::McRig &rig, uint16_t mt)
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    // A static function, so that it fits the plain function pointer openConnected() takes; a
    // lambda fits there only if it captures nothing.
    static bool isNode(int type) { return isNodeModuleType(type); }
    static bool isPrd(int type) { return type == RUV_MODULE_PRD; }

    QTemporaryDir root;
    // Takes the place of the console's message boxes: each is recorded in shown and answered with
    // answer, so a question does not stop the test. Unless a test sets another answer, the
    // question goes through, as the delete tests show.
    krig::BoxRecorder boxes;
    // Not owned here: the window belongs to the main window's parent, and TearDown deletes it with
    // that. A test must not delete it itself.
    OamMainWindow *window = nullptr;
};

// ---- Start-up ------------------------------------------------------------------

TEST_F(MainWindowTest, MissingFileGivesDefaultFileAndAddress)
{
    // No configuration is written first, so opening the window has to create the file and then use
    // the address it just wrote.
    window = open();
    EXPECT_EQ(configText(), defaultConfigText(QStringLiteral("127.0.0.1"), 9001));
    EXPECT_STREQ(window->devManager->mcIp, "127.0.0.1");
    EXPECT_EQ(window->devManager->mcPort, 9001);
    // Start-up's own steps around the constructor.
    EXPECT_EQ(mainWindow(), window);
    // The parent link is what lets TearDown delete both by deleting the parent. A child widget
    // would normally be drawn inside its parent; isWindow() checks that this one is still a window
    // of its own.
    EXPECT_EQ(window->parentWidget(), mainWindowParent());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->geometry(), QRect(150, 100, 900, 700));
    EXPECT_EQ(window->isChinese, 0);
}

// One address entry: ip and port are the texts as they stand in the file, wantIp and wantPort what
// the console must make of them. The port is text so that a case can hold a number too large for
// 16 bits.
struct AddressCase {
    const char *name;
    const char *ip;
    const char *port;
    const char *wantIp;
    unsigned short wantPort;
};

// Found by googletest through the type's namespace, so it has to stay beside the struct. Without
// it a failure would print the struct's raw bytes, mostly pointers that say nothing to a reader.
void PrintTo(const AddressCase &c, std::ostream *os) { *os << c.name; }

class AddressFromConfig : public MainWindowTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressFromConfig, WithoutAutoConnect)
{
    const AddressCase &c = GetParam();
    writeConfig(c.ip, c.port, 0);
    window = open();
    EXPECT_STREQ(window->devManager->mcIp, c.wantIp);
    EXPECT_EQ(window->devManager->mcPort, c.wantPort);
    // The view keeps the address apart from the device manager, so both are checked: the two must
    // agree on the cleaned address and on the wrapped port.
    EXPECT_EQ(window->workView->mcIp(), QString::fromLatin1(c.wantIp));
    EXPECT_EQ(window->workView->mcPort(), c.wantPort);
    // Not connecting: no title, no Telvord, the middle field waits.
    EXPECT_EQ(window->autoConnect, 0);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("Connecting MC..."));
    EXPECT_EQ(window->infoLabel->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(window->apiStateLabel->text().isEmpty());
    EXPECT_EQ(window->devManager->apiInitialised.load(), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// The port is cut to 16 bits: 70000 - 65536 = 4464, and 65536 becomes 0. Blanks and tabs around
// the address are dropped. The lambda makes each case's name part of the test's name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, AddressFromConfig,
    ::testing::Values(AddressCase{"plain", "10.1.2.3", "9001", "10.1.2.3", 9001},
                      AddressCase{"portWraps", "10.1.2.3", "70000", "10.1.2.3", 4464},
                      AddressCase{"blanksAndTabs", "  \t10.1.2.3\t  ", "9005", "10.1.2.3", 9005},
                      AddressCase{"tabsOnly", "\t\t10.0.0.7\t", "65536", "10.0.0.7", 0}),
    [](const ::testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TitleAfterConnection)
{
    // Made before the configuration, which needs its port. As a local it is gone when the test
    // body ends, before TearDown deletes the window.
    krig::McRig rig;
    writeConfigFor(rig);
    window = open();
    // The bare title is compared before the first wait, because the suffix for a missing login is
    // added once the link is up. The parent carries the same title at this point.
    const QString title = QStringLiteral("OAM [%1:%2]").arg(QString::fromLatin1(rig.host())).arg(rig.port());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(mainWindowParent()->windowTitle(), title);
    EXPECT_TRUE(boxes.shown.empty());
    // The link comes up later; without a login the title says so.
    EXPECT_TRUE(krig::waitFor([&] { return window->mcStateLabel->text() == QStringLiteral("MC Connected!"); }));
    EXPECT_EQ(window->windowTitle(), title + QStringLiteral("(unknow)"));
}

// An MC that takes the connection but does not accept the console is not a
// lost link: the status bar and a red message-log line naming the MC say
// so, and the line says which it was: a refusal (with the MC's code when
// it gave one) or a registration left unanswered.
struct NotAcceptedCase {
    const char *name;
    const char *control;  // before the console connects
    bool dropUnanswered;  // the MC closes the connection it left unanswered
    const char *line;     // after "[address:port] did not accept the console: "
};

// The console's registration, API_REGISTER.
constexpr uint16_t kMtRegister = 0x0120;

class NotAcceptedByMc : public MainWindowTest, public ::testing::WithParamInterface<NotAcceptedCase> {};

TEST_P(NotAcceptedByMc, IsToldApartFromALostLinkAndSaysWhy)
{
    const NotAcceptedCase &c = GetParam();
    krig::McRig rig;
    // Sent before the window opens, so that the very first registration already meets this
    // behaviour. rfind with position 0 can match only at the start, so a result of 0 means that
    // the reply begins with "ok".
    ASSERT_EQ(rig.control(c.control).rfind("ok", 0), 0u) << c.control;
    writeConfigFor(rig);
    window = open();
    // Only a registration left without an answer needs this step. The wait makes sure that the
    // registration has reached the MC before the connection goes; a drop any earlier would be a
    // plain lost link and not the case under test.
    if (c.dropUnanswered) {
        ASSERT_TRUE(krig::waitFor([&] { return rig.received(kMtRegister) > 0; }));
        ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
    }
    EXPECT_TRUE(krig::waitFor([&] { return window->mcStateLabel->text() == QStringLiteral("Not Accepted By MC!"); }))
        << window->mcStateLabel->text().toStdString();
    EXPECT_EQ(window->apiStateLabel->text(), QStringLiteral("OAM  API  UnInitialize!"));
    // The list is joined into one string, so that a failure prints the offending texts and not
    // just a count.
    EXPECT_EQ(krig::cutTexts(window->statusBar()).join(QLatin1Char('\n')).toStdString(), "");
    // The message log has to hold one such line at this point, not one per attempt or per status
    // change.
    const QStringList lines = window->moduleStateMsgList.filter(QStringLiteral("did not accept the console"));
    ASSERT_EQ(lines.size(), 1);
    const QString address = QStringLiteral("[%1:%2]").arg(QString::fromLatin1(rig.host())).arg(rig.port());
    // The expected text runs on to the closing font tag, so nothing may follow the reason. The
    // address in front ties the line to this MC.
    EXPECT_TRUE(lines.first().contains(address + QStringLiteral(" did not accept the console: ") +
                                       QString::fromUtf8(c.line) + QStringLiteral("</font>")))
        << lines.first().toStdString();
}

// The three ways differ in what the MC said: a refusal with a code is followed by that code's
// text, one without a code stands alone, and silence promises another try where a refusal does
// not. Only the last case drops the connection.
INSTANTIATE_TEST_SUITE_P(
    Ways, NotAcceptedByMc,
    ::testing::Values(
        NotAcceptedCase{"refusedWithACode", "register refuse 2 1", false,
                        "it refused it (code 1: The server does not allow multiple client connections with the same "
                        "type. If there is a client connected to the server, when a new client with the same type "
                        "connected to the server, the server disconnect the original connection and accepting the "
                        "new connection request.). A refusing MC is not asked again until MC IP Config's OK or the "
                        "next start."},
        NotAcceptedCase{"refusedWithoutOne", "register refuse", false,
                        "it refused it. A refusing MC is not asked again until MC IP Config's OK or the next start."},
        NotAcceptedCase{"leftUnanswered", "silence 120 always", true,
                        "it did not answer its registration. The console tries again."}),
    [](const ::testing::TestParamInfo<NotAcceptedCase> &info) { return std::string(info.param.name); });

// A link lost after the MC accepted the console is only lost.
TEST_F(MainWindowTest, ALinkLostAfterTheMcAcceptedTheConsoleIsOnlyLost)
{
    krig::McRig rig;
    writeConfigFor(rig);
    window = open();
    // Waiting for the accepted state first is the point of this test: the same "drop" before
    // acceptance leads to the other status text, as the leftUnanswered case shows.
    ASSERT_TRUE(krig::waitFor([&] { return window->mcStateLabel->text() == QStringLiteral("MC Connected!"); }));
    ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
    EXPECT_TRUE(krig::waitFor([&] { return window->mcStateLabel->text() == QStringLiteral("MC DisConnected!"); }))
        << window->mcStateLabel->text().toStdString();
    EXPECT_TRUE(window->moduleStateMsgList.filter(QStringLiteral("did not accept the console")).isEmpty());
}

TEST_F(MainWindowTest, FailingInitShowsTheErrorAndSetsNoTitle)
{
    // Auto-connect is on, so start-up does call Telvord and fails inside open(). The box is
    // therefore already recorded when open() returns, and no wait is needed.
    writeConfig("127.0.0.1", "0", 1);  // Telvord refuses port 0
    window = open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("OAM_Api_Init(127.0.0.1,0) >>> Error: failed to initialize SARNIK"));
    EXPECT_TRUE(window->windowTitle().isEmpty());
}

// ---- Menus and tool bar ------------------------------------------------------------

TEST_F(MainWindowTest, MenusToolBarAndWhatIsEnabled)
{
    // Without auto-connect no unit can arrive and enable an action, so the test sees the state at
    // start.
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    const QString sep = QStringLiteral("-");
    // Compared as whole lists, so an added, removed or moved entry fails the test. The two
    // separators in a row under "&MC" are part of what is expected.
    const std::vector<std::pair<QString, QStringList>> menus = {
        {"&MC", {"MC &IP Config", "&Save", "&User Login", sep, sep, "&Exit"}},
        {"&Edit",
         {"&Select all", "&Delete", "Delete &All", sep, "Device &List", "&Watch All Span Occupied Rate",
          "&Temperature", sep, "&Refresh"}},
        {"&Options", {"&Language"}},
        {"&Windows", {"Close &All", "&Hide Alarm Information", "&Clear Alarm Information"}},
        {"&Tool", {"&Grandel Config"}},
        {"&Help", {"&About", "Alarm &Parser", "&Error Lookup", "&Firmware Revisions Lookup"}},
    };
    QStringList titles;
    for (const auto &[title, texts] : menus) {
        titles << title;
        QMenu *menu = menuTitled(title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        EXPECT_EQ(textsOf(menu->actions()), texts) << title.toStdString();
    }
    // The titles collected in the loop double as the expected menu bar, which also catches a menu
    // that the table does not name.
    EXPECT_EQ(textsOf(window->menuBar()->actions()), titles);
    QMenu *language = menuTitled(QStringLiteral("&Options"))->actions().at(0)->menu();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(textsOf(language->actions()), (QStringList{"&English", "Simplified &Chinese"}));

    auto *toolBar = window->findChild<RuvToolBar *>();
    ASSERT_NE(toolBar, nullptr);
    // Separators would appear as "-" here, so the expected list also says that the tool bar has
    // none.
    EXPECT_EQ(textsOf(toolBar->actions()),
              (QStringList{"MC &IP Config", "&Save", "&User Login", "&Select all", "&Delete", "Delete &All",
                           "Device &List", "&Watch All Span Occupied Rate", "&Refresh", "&Exit"}));

    // Disabled at start: the two deletes, and every action whose dialog is
    // not there yet; all others work.
    const QStringList disabled = {"&Delete", "Delete &All"};
    // The menu bar's menus only: the work view's context menus are children
    // of the window too.
    std::vector<QMenu *> barMenus;
    for (QAction *top : window->menuBar()->actions())
        if (top->menu())
            barMenus.push_back(top->menu());
    // Walks by index because the body appends to the same vector: a sub-menu found on the way is
    // pushed to the end and visited later, as size() is read anew on each round. A range-based
    // loop over the vector would break when it reallocates.
    for (size_t i = 0; i < barMenus.size(); ++i)
        for (QAction *a : barMenus[i]->actions()) {
            if (a->menu()) {
                barMenus.push_back(a->menu());
            } else if (!a->isSeparator()) {
                EXPECT_EQ(a->isEnabled(), !disabled.contains(a->text())) << a->text().toStdString();
            }
        }

    // Shortcuts, a few by table (the password action is in no menu yet).
    const std::vector<std::pair<QString, QString>> keys = {
        {"&Temperature", "Ctrl+T"}, {"&Save", "Ctrl+S"},          {"&Refresh", "F5"},
        {"Close &All", "Ctrl+Alt+C"}, {"&Modeify User PassWord", "Ctrl+M"}, {"&About", ""}};
    // An empty key means that the action must have no shortcut at all.
    for (const auto &[text, key] : keys) {
        QAction *a = actionTexted(text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        EXPECT_EQ(a->shortcut().toString(), key) << text.toStdString();
    }
    // The same object, not merely one with the same text: the delete tests enable and trigger the
    // action through deleteNodeAction().
    EXPECT_EQ(window->deleteNodeAction(), actionTexted(QStringLiteral("&Delete")));
}

TEST_F(MainWindowTest, ToolBarHoverShowsTheTextWithoutAmpersand)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    auto *toolBar = window->findChild<RuvToolBar *>();
    ASSERT_NE(toolBar, nullptr);
    QWidget *button = toolBar->widgetForAction(actionTexted(QStringLiteral("MC &IP Config")));
    ASSERT_NE(button, nullptr);
    // A widget's geometry is given in its parent's coordinates, here the tool bar's, which is what
    // an event sent to the tool bar needs. The button's own rect() would give a point near the
    // bar's left edge.
    const QPointF over = button->geometry().center();

    QHoverEvent move(QEvent::HoverMove, over, over);
    QApplication::sendEvent(toolBar, &move);
    EXPECT_EQ(window->infoLabel->text(), QStringLiteral("MC IP Config"));

    // The position lies outside the bar, as when the mouse has left it; the text must then be
    // cleared and not stay behind.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), over);
    QApplication::sendEvent(toolBar, &leave);
    EXPECT_TRUE(window->infoLabel->text().isEmpty());
}

TEST_F(MainWindowTest, MenuLetterKeysOpenTheirMenus)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    const std::vector<std::pair<Qt::Key, const char *>> keys = {
        {Qt::Key_M, "&MC"},      {Qt::Key_E, "&Edit"}, {Qt::Key_O, "&Options"},
        {Qt::Key_W, "&Windows"}, {Qt::Key_T, "&Tool"}, {Qt::Key_H, "&Help"}};
    // The round without a modifier has to come first: the place of a menu is checked there, at its
    // first opening.
    for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::AltModifier}) {
        for (const auto &[key, title] : keys) {
            QMenu *menu = menuTitled(QString::fromLatin1(title));
            ASSERT_NE(menu, nullptr);
            // Only the release is sent, with no press before it, so the window has to react to the
            // release.
            QTest::keyRelease(window, key, modifier);
            EXPECT_TRUE(menu->isVisible()) << title << " modifier " << modifier;
            if (modifier == Qt::NoModifier) {
                // Opened for the first time: under its title in the menu bar.
                const QMenuBar *bar = window->menuBar();
                const QPoint under = bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft());
                // Sums the horizontal and vertical distance, so 3 pixels right and 1 down still
                // pass, while a menu opened at the mouse or in a corner does not.
                EXPECT_LE((menu->geometry().topLeft() - under).manhattanLength(), 4) << title;
            }
            // Hidden again before the next key, so that each visibility check speaks for its own
            // key and the last loop can expect no menu at all to be open.
            menu->hide();
        }
    }
    QTest::keyRelease(window, Qt::Key_L);  // the language sub-menu has no key
    for (QMenu *menu : window->findChildren<QMenu *>())
        EXPECT_FALSE(menu->isVisible()) << menu->title().toStdString();
}

TEST_F(MainWindowTest, AlarmPaneToggle)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    // Looked up once and kept, because the action's text changes with each switch and a second
    // lookup by the old text would give null.
    QAction *toggle = actionTexted(QStringLiteral("&Hide Alarm Information"));
    ASSERT_NE(toggle, nullptr);
    // Checks the pane, the text and the shortcut together after each step; the shortcut must
    // survive the change of text, so that one key both hides and shows.
    auto expectPane = [&](bool shown, const char *text) {
        EXPECT_EQ(window->messageLogDock->isVisible(), shown);
        EXPECT_EQ(toggle->text(), QString::fromLatin1(text));
        EXPECT_EQ(toggle->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    };
    expectPane(true, "&Hide Alarm Information");
    toggle->trigger();
    expectPane(false, "&Show Alarm Information");
    toggle->trigger();
    expectPane(true, "&Hide Alarm Information");
    // The pane can vanish without the action being triggered. The text must follow the pane's real
    // state, or the next trigger would hide what is already hidden.
    window->messageLogDock->close();  // its own close button
    expectPane(false, "&Show Alarm Information");
    toggle->trigger();
    expectPane(true, "&Hide Alarm Information");

    // Clearing empties the browser and the kept lines.
    window->moduleStateMsgList = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // Filled by hand, as the window is not connected and gets no messages. Clearing has to reset
    // the flag as well as the list and the browser.
    window->moduleStateMsgChanged = true;
    window->moduleStateBrowser->setPlainText(QStringLiteral("a\nb"));
    actionTexted(QStringLiteral("&Clear Alarm Information"))->trigger();
    EXPECT_TRUE(window->moduleStateMsgList.isEmpty());
    EXPECT_FALSE(window->moduleStateMsgChanged);
    EXPECT_TRUE(window->moduleStateBrowser->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, MinimisingCouplesTheTwoWindows)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    QWidget *parent = mainWindowParent();
    // Qt delivers the state change to the widget within this call, so the other window's state can
    // be checked at once, with no wait.
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(parent->windowState(), Qt::WindowMinimized);
    EXPECT_EQ(window->windowState(), Qt::WindowMinimized);  // stays minimised
    parent->setWindowState(Qt::WindowNoState);               // the task-bar entry restored
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    window->setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(parent->windowState(), Qt::WindowNoState);  // only a minimise is passed on
}

// ---- Command slots ----------------------------------------------------------------

struct FileNameCase {
    const char *name;
    const char *ip;
    // Whether Save and Refresh hand the address on as a file name. For an address that would lead
    // out of the directory, as "../../x" does, neither signal may be sent.
    bool emitted;
};

void PrintTo(const FileNameCase &c, std::ostream *os) { *os << c.name; }

class WorkStationFileName : public MainWindowTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(WorkStationFileName, SaveAndRefresh)
{
    writeConfig(GetParam().ip, "9001", 0);
    // Refresh writes into the current directory: keep it inside the test's own.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    // Restores the current directory in its destructor, so this happens on an early return from an
    // ASSERT too, and before the fixture removes the temporary directory the process would
    // otherwise still be standing in.
    struct Back {
        QString dir;
        ~Back() { QDir::setCurrent(dir); }
    } back{cwd};
    window = open();
    std::vector<std::string> saved;
    std::vector<std::string> refreshed;
    // The text is copied into a string while the signal is being delivered, so the later
    // comparison does not depend on how long the sender keeps its buffer.
    QObject::connect(window, &OamMainWindow::saveWorkStation, [&](const char *file) { saved.emplace_back(file); });
    QObject::connect(window, &OamMainWindow::updateWorkStation,
                     [&](const char *file) { refreshed.emplace_back(file); });
    QAction *save = actionTexted(QStringLiteral("&Save"));
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    actionTexted(QStringLiteral("&Refresh"))->trigger();
    // Save switches itself off when triggered, also when the address was not usable and no signal
    // was sent. saveActionValidate(true), called further down, switches it on again.
    EXPECT_FALSE(save->isEnabled());
    if (GetParam().emitted) {
        EXPECT_EQ(saved, std::vector<std::string>{(appDirPath + QString::fromLatin1(GetParam().ip)).toStdString()});
        EXPECT_EQ(refreshed, std::vector<std::string>{GetParam().ip});
    } else {
        EXPECT_TRUE(saved.empty());
        EXPECT_TRUE(refreshed.empty());
    }
    window->saveActionValidate(true);
    EXPECT_TRUE(save->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Addresses, WorkStationFileName,
                         ::testing::Values(FileNameCase{"valid", "10.1.1.1", true},
                                           FileNameCase{"pathLike", "../../x", false}),
                         [](const ::testing::TestParamInfo<FileNameCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(MainWindowTest, SelectAllOnAnEmptyViewLeavesDeleteAllOff)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    // Makes sure of the starting point: on a view with units the same action does enable Delete
    // All, as the tests further down use it.
    ASSERT_TRUE(window->workView->moduleList().isEmpty());
    actionTexted(QStringLiteral("&Select all"))->trigger();
    EXPECT_FALSE(actionTexted(QStringLiteral("Delete &All"))->isEnabled());
}

TEST_F(MainWindowTest, DeletePrdAsksThePrdQuestionAndCancelKeepsIt)
{
    krig::McRig rig;
    // Put into the network before the window connects, so the console learns of the PRD while it
    // loads. The node tests need no such call: the rig's network has nodes of its own.
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, {.number = 5, .ip = "10.9.9.5", .port = 9004}));
    const QList<RuvResourceModule *> prds = openConnected(rig, isPrd, 1);
    ASSERT_EQ(prds.size(), 1);
    window->workView->setCurrentModule(prds.at(0));
    // A disabled action ignores trigger(), so without this line the test would see no question at
    // all.
    window->deleteNodeAction()->setEnabled(true);  // as a press on the item does
    boxes.answer = QMessageBox::Cancel;
    window->deleteNodeAction()->trigger();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Warning: delete this PRD, all the config data on it will be lost forever! Do you continue?"));
    // The action is switched off even though nothing was deleted; the next delete needs a new
    // press on an item.
    EXPECT_FALSE(window->deleteNodeAction()->isEnabled());
    EXPECT_EQ(received(rig, mcsim::kMtDelPrd), 0u);
    EXPECT_EQ(rig.mc.network().prds().size(), 1u);
}

// A refused Delete is told by the write report: the unit named, the MC's reason.
TEST_F(MainWindowTest, ARefusedDeleteIsToldWithTheReason)
{
    krig::McRig rig;
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, {.number = 5, .ip = "10.9.9.5", .port = 9004}));
    const QList<RuvResourceModule *> prds = openConnected(rig, isPrd, 1);
    ASSERT_EQ(prds.size(), 1);
    // Refuses one delete with return code 3. The expected text further down takes its reason from
    // errorText(3), so code and text cannot drift apart.
    rig.mc.script({.mt = mcsim::kMtDelPrd, .times = 1, .ret = 3});
    window->workView->setCurrentModule(prds.at(0));
    window->deleteNodeAction()->setEnabled(true);  // as a press on the item does
    // Called for its effect, with the result dropped: whatever gathered before the delete is taken
    // away, and the second call answers for this delete alone.
    krig::ownBoxesAfterWrites();
    window->deleteNodeAction()->trigger();

    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, one outcome
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Error: failed to delete PRD [5] for [%1]").arg(errorText(3)));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    // One request in all: a refused delete is not sent again.
    EXPECT_EQ(received(rig, mcsim::kMtDelPrd), 1u);
}

// Delete All stops at the first refusal; its one box names what was
// deleted, what failed with the MC's reason, and every node, PRD and M3GC
// not tried.
TEST_F(MainWindowTest, DeleteAllStopsAtTheFirstRefusalAndNamesWhatItLeft)
{
    krig::McRig rig;
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, {.number = 5, .ip = "10.9.9.5", .port = 9004}));
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::M3gc, {.number = 2, .ip = "10.9.9.2", .port = 9005}));
    // Covers the three kinds that Delete All handles. It captures nothing, so it converts to the
    // function pointer openConnected() takes.
    const auto isUnit = [](int type) { return isNodeModuleType(type) || type == RUV_MODULE_PRD || type == RUV_MODULE_M3GC; };
    const int nodes = int(rig.mc.network().nodes().size());
    // Three nodes are the least this test works with: one deleted, one refused and one left
    // untried.
    ASSERT_GE(nodes, 3);
    // The nodes plus the PRD and the M3GC. The exact count matters, as a unit that appeared later
    // would be missing from the expected order below.
    ASSERT_EQ(openConnected(rig, isUnit, nodes + 2).size(), nodes + 2);
    // The walk's order is the view's list; the second node is refused.
    QStringList order;
    // A position in order, not a node count: a PRD or an M3GC may stand before the second node,
    // and then it belongs to the deleted ones. It stays -1 if no second node is found, which the
    // check after the loop catches.
    int refused = -1;
    std::vector<int> nodeNumbers;
    for (RuvResourceModule *item : window->workView->moduleList()) {
        const int type = item->moduleType();
        if (isNodeModuleType(type)) {
            order << QStringLiteral("RUV Node[%1]").arg(item->nodeNo());
            nodeNumbers.push_back(item->nodeNo());
            if (nodeNumbers.size() == 2)
                refused = order.size() - 1;
        } else if (type == RUV_MODULE_PRD) {
            order << QStringLiteral("PRD [%1]").arg(item->nodeNo());
        } else if (type == RUV_MODULE_M3GC) {
            order << QStringLiteral("M3GC [%1]").arg(item->nodeNo());
        }
    }
    ASSERT_GT(refused, 0);
    // Lets the first node delete through and refuses the second. Only node deletes are scripted,
    // so a PRD or an M3GC on the way is deleted as usual.
    rig.mc.script({.mt = mcsim::kMtDelNode, .skip = 1, .times = 1, .ret = 3});

    actionTexted(QStringLiteral("&Select all"))->trigger();
    QAction *deleteAll = actionTexted(QStringLiteral("Delete &All"));
    ASSERT_TRUE(deleteAll->isEnabled());
    krig::ownBoxesAfterWrites();
    deleteAll->trigger();

    EXPECT_FALSE(deleteAll->isEnabled());
    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, one outcome
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    // Cuts the walk into three at the refused unit. With five units and refused = 1, the first is
    // deleted, the second has failed and the last three were not tried. Passing the four texts to
    // one arg() call fills the places in one pass, so a percent sign inside a text is left alone.
    const QString told = QStringLiteral("Error: failed to delete all units!\nDeleted: %1\nFailed: %2 (%3)\nNot tried: %4")
                             .arg(order.mid(0, refused).join(QStringLiteral(", ")), order[refused], errorText(3),
                                  order.mid(refused + 1).join(QStringLiteral(", ")));
    EXPECT_EQ(boxes.shown[1].text.toStdString(), told.toStdString());
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    // The accepted delete and the refused one; a third would mean that the walk went on after the
    // refusal.
    EXPECT_EQ(received(rig, mcsim::kMtDelNode), 2u);
    EXPECT_FALSE(rig.mc.network().node(static_cast<uint8_t>(nodeNumbers[0])).has_value());
    // The refused node's fate is the MC's; the walk stopped before the rest.
    for (size_t i = 2; i < nodeNumbers.size(); ++i)
        EXPECT_TRUE(rig.mc.network().node(static_cast<uint8_t>(nodeNumbers[i])).has_value()) << nodeNumbers[i];
}

// Delete All asks once, naming how many units of each kind it deletes;
// Cancel is the question's default and its Escape: Enter or Escape deletes
// nothing, OK deletes every unit shown.
TEST_F(MainWindowTest, DeleteAllAsksOnceNamingTheUnits)
{
    krig::McRig rig;
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, {.number = 5, .ip = "10.9.9.5", .port = 9004}));
    const size_t nodes = rig.mc.network().nodes().size();
    ASSERT_EQ(openConnected(rig, isNode, int(nodes)).size(), nodes);
    // The wait before this one counts nodes only, so the PRD may still be on its way, and the
    // question's numbers would then be wrong.
    ASSERT_TRUE(krig::waitFor([&] {
        for (RuvResourceModule *item : window->workView->moduleList())
            if (isPrd(item->moduleType()))
                return true;
        return false;
    }));
    // The total includes the PRD: with 3 nodes the question speaks of 4 units.
    const QString question = QStringLiteral("Warning: delete all %1 units (%2 RUV Nodes, 1 PRD, 0 M3GC), all the config "
                                            "data on them will be lost forever! Do you continue?")
                                 .arg(nodes + 1)
                                 .arg(nodes);
    QAction *deleteAll = actionTexted(QStringLiteral("Delete &All"));
    // Read anew at each call, so one expression serves both rounds of the loop. It has to stay at
    // 0 for both keys.
    const auto deletes = [&] { return received(rig, mcsim::kMtDelNode) + received(rig, mcsim::kMtDelPrd); };
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Needed in each round, since Delete All has to be enabled again before it can be
        // triggered.
        actionTexted(QStringLiteral("&Select all"))->trigger();
        ASSERT_TRUE(deleteAll->isEnabled());
        {
            // Answers the boxes with a key press for as long as it lives. The inner block ends it
            // before the next round makes its own.
            krig::KeyInBoxes keys(key);
            deleteAll->trigger();
            ASSERT_EQ(keys.answered.size(), 1u);
            EXPECT_EQ(keys.answered[0].text, question);
            EXPECT_EQ(keys.answered[0].defaultButton, QStringLiteral("Cancel"));
            EXPECT_FALSE(keys.answered[0].stayed);
        }
        EXPECT_EQ(deletes(), 0u);
    }
    krig::BoxRecorder ok;  // the keys took the recorder's place
    actionTexted(QStringLiteral("&Select all"))->trigger();
    deleteAll->trigger();
    ASSERT_EQ(ok.shown.size(), 1u);
    EXPECT_EQ(ok.shown[0].text, question);
    // One request per node and one for the PRD; together with the empty network below, this shows
    // that nothing was sent twice or left out.
    EXPECT_EQ(received(rig, mcsim::kMtDelNode), nodes);
    EXPECT_EQ(received(rig, mcsim::kMtDelPrd), 1u);
    EXPECT_TRUE(rig.mc.network().nodes().empty());
    EXPECT_TRUE(rig.mc.network().prds().empty());
}

TEST_F(MainWindowTest, HoverOverAUnitShowsItsAddress)
{
    krig::McRig rig;
    const QList<RuvResourceModule *> nodes = openConnected(rig, isNode, 1);
    ASSERT_FALSE(nodes.isEmpty());
    const RuvResourceModule *item = nodes.at(0);
    QWidget *viewport = window->workView->viewport();
    // Three steps lead from the item to the window. mapFromScene() gives a point in the viewport,
    // not in the view's frame, so the next step has to start from the viewport.
    const QPoint inView = window->workView->mapFromScene(item->sceneBoundingRect().center());
    const QPoint over = viewport->mapTo(window, inView);

    QHoverEvent move(QEvent::HoverMove, over, over);
    QApplication::sendEvent(window, &move);
    EXPECT_EQ(window->infoLabel->text(), QStringLiteral("RUV Node %1 [IP:%2,%3]")
                                             .arg(item->nodeNo())
                                             .arg(item->ipAddress())
                                             .arg(item->port()));

    // Empty canvas: the lower right corner of the view.
    const QPoint empty = viewport->mapTo(window, viewport->rect().bottomRight() - QPoint(2, 2));
    QHoverEvent away(QEvent::HoverMove, empty, over);
    QApplication::sendEvent(window, &away);
    EXPECT_TRUE(window->infoLabel->text().isEmpty());
}

TEST_F(MainWindowTest, LanguageFollowsOnlyAWritableConfig)
{
    writeConfig("127.0.0.1", "9001", 0);
    // Copied before the switch, which needs the catalogue in the private directory. KESTRUN_QM_DIR
    // comes from the build as a string literal and is joined to the file name at compile time.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRUN_QM_DIR "/oam_Chinese.qm"),
                            translationDirPath + QStringLiteral("oam_Chinese.qm")));
    window = open();
    QMenu *mc = menuTitled(QStringLiteral("&MC"));
    ASSERT_NE(mc, nullptr);
    std::vector<int> retranslated;
    // Keeps the language flag as it is when the signal arrives, so the flag must be set before the
    // signal is sent. The list is compared at the end with 1, 0, which also shows that the two
    // blocked attempts sent nothing.
    QObject::connect(window, &OamMainWindow::languageRetranslate, [&] { retranslated.push_back(window->isChinese); });

    // Unwritable (a directory stands where the file was): nothing changes.
    auto blockConfig = [&] {
        // A directory in the file's place makes opening for writing fail for any user; taking away
        // write permission would not stop a test run as root.
        ASSERT_TRUE(QFile::remove(configFilePath));
        ASSERT_TRUE(QDir().mkdir(configFilePath));
    };
    auto unblockConfig = [&] {
        // Removes the directory, which works only while it is empty, and writes a fresh file. The
        // window is not told and keeps the language it has.
        ASSERT_TRUE(QDir().rmdir(configFilePath));
        writeConfig("127.0.0.1", "9001", 0);
    };
    blockConfig();
    window->chineseActionProc();
    EXPECT_EQ(window->isChinese, 0);
    EXPECT_EQ(mc->title(), QStringLiteral("&MC"));
    unblockConfig();

    window->chineseActionProc();
    const QString chineseTitle = mc->title();
    EXPECT_EQ(window->isChinese, 1);
    EXPECT_NE(chineseTitle, QStringLiteral("&MC"));
    EXPECT_NE(configText().find("<LANGUAGE>1</LANGUAGE>"), std::string::npos);

    // The same in the other direction: a failed save must leave the Chinese console Chinese, not
    // fall back to English.
    blockConfig();
    window->englishActionProc();
    EXPECT_EQ(window->isChinese, 1);
    EXPECT_EQ(mc->title(), chineseTitle);
    unblockConfig();

    window->englishActionProc();
    EXPECT_EQ(window->isChinese, 0);
    EXPECT_EQ(mc->title(), QStringLiteral("&MC"));
    EXPECT_NE(configText().find("<LANGUAGE>0</LANGUAGE>"), std::string::npos);
    EXPECT_EQ(retranslated, (std::vector<int>{1, 0}));
}

// Qt's own dialogs speak the console's language: the file dialog (Batch
// Circuit Group Config's Load) reads Chinese in the Chinese console, its
// labels and buttons from Qt's catalogue, and English again after English.
TEST_F(MainWindowTest, QtsOwnDialogsFollowTheConsolesLanguage)
{
    // Loaded but not installed: it only supplies the texts to expect, and the console has to bring
    // in its own. If the catalogue is missing, the test stops here with a hint.
    QTranslator qtChinese;
    ASSERT_TRUE(qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        << "Qt's Chinese catalogue is not installed (scripts/deps.sh)";
    writeConfig("127.0.0.1", "9001", 0);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRUN_QM_DIR "/oam_Chinese.qm"),
                            translationDirPath + QStringLiteral("oam_Chinese.qm")));
    window = open();
    // What a file dialog opened now shows: Load opens a new one each time
    // (an open one keeps Qt's labels over a switch).
    const auto shown = [&] {
        QFileDialog files(window);
        // A native dialog would have no Qt labels or buttons to look up.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setFileMode(QFileDialog::ExistingFile);
        files.show();
        QCoreApplication::processEvents();
        QStringList texts;
        // The names Qt itself gives these labels inside its dialog. One that is not found is
        // skipped, which the count of five below would reveal.
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto *label = files.findChild<QLabel *>(QString::fromLatin1(name)))
                texts << label->text();
        if (auto *buttons = files.findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : buttons->buttons())
                texts << b->text();
        // Qt gives Open its accelerator from the second dialog on.
        return texts.replaceInStrings(QStringLiteral("&"), QString());
    };
    const QStringList english = shown();
    // Three labels and two buttons. If one were missing, the comparisons below would pass without
    // having looked at it.
    ASSERT_EQ(english.size(), 5) << english.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("Look in:")));

    window->chineseActionProc();
    const QStringList chinese = shown();
    EXPECT_TRUE(chinese.contains(qtChinese.translate("QFileDialog", "Look in:")));
    // The ampersand is removed here because shown() removes it from the texts it returns.
    EXPECT_TRUE(chinese.contains(qtChinese.translate("QFileDialog", "File &name:").remove(QLatin1Char('&'))));
    for (const QString &text : chinese)
        EXPECT_FALSE(english.contains(text)) << text.toStdString();

    window->englishActionProc();
    EXPECT_EQ(shown(), english);
}

TEST_F(MainWindowTest, GrandelToolStartsBesideTheApplication)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    // The tool's directory stands beside the application directory "app", not inside it.
    const QString toolDir = root.filePath(QStringLiteral("Grandel"));
    const QString argsFile = root.filePath(QStringLiteral("args.txt"));
    QAction *tool = actionTexted(QStringLiteral("&Grandel Config"));

    // Missing: nothing shown, nothing started.
    tool->trigger();
    // The failure is read from the process object, since the user gets no message about it.
    EXPECT_TRUE(krig::waitFor([&] { return window->toolProcess->error() == QProcess::FailedToStart; }));
    EXPECT_TRUE(boxes.shown.empty());

    // A stand-in that records its arguments; the current directory is
    // elsewhere, so only the application directory can find it.
    ASSERT_TRUE(QDir().mkpath(toolDir));
    QFile script(toolDir + QStringLiteral("/GrandelCfger.exe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\necho noise\n").arg(argsFile).toUtf8());
    // Closed before it is started: this writes out the buffer, and Linux refuses to run a file
    // that is still open for writing.
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
    tool->trigger();
    QDir::setCurrent(cwd);
    // Polls the content and not just the file's existence, because the shell creates the file
    // before it writes to it. The comparison is exact, so a further argument fails the test.
    EXPECT_TRUE(krig::waitFor([&] {
        QFile f(argsFile);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "-style motif\n";
    }));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainWindowTest, AboutBoxNamesTheConsoleAndItsVersion)
{
    writeConfig("127.0.0.1", "9001", 0);
    window = open();
    QPointer<QWidget> box;
    const QString shown = aboutText(&box);
    EXPECT_TRUE(shown.contains(QStringLiteral("Kestrun Version: 3.1.8.26"))) << shown.toStdString();
    EXPECT_TRUE(box.isNull());  // deleted once closed
}

// The box in the console's language: the Chinese console names the version
// in Chinese and writes the build date as Chinese does, with no English
// month in it; the English console writes the English month.
TEST_F(MainWindowTest, AboutBoxSpeaksTheConsolesLanguage)
{
    writeConfig("127.0.0.1", "9001", 0);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRUN_QM_DIR "/oam_Chinese.qm"),
                            translationDirPath + QStringLiteral("oam_Chinese.qm")));
    window = open();
    // The compiler pads a one-digit day with a blank, as in "Jun  7"; simplified() makes that one
    // blank, so that the day fits the format below.
    const QString built = QStringLiteral(__DATE__).simplified();
    const QDate date = QLocale::c().toDate(built, QStringLiteral("MMM d yyyy"));
    ASSERT_TRUE(date.isValid()) << built.toStdString();
    const QString englishMonth = QLocale::c().monthName(date.month());
    // In English the short name begins the long one, as "Sep" does "September", so finding no
    // short name in the Chinese text rules out both.
    const QString shortMonth = QLocale::c().monthName(date.month(), QLocale::ShortFormat);

    const QString english = aboutText();
    EXPECT_TRUE(english.contains(QStringLiteral("Kestrun Version: 3.1.8.26"))) << english.toStdString();
    EXPECT_TRUE(english.contains(englishMonth)) << english.toStdString();

    window->chineseActionProc();
    ASSERT_EQ(window->isChinese, 1);
    const QString chinese = aboutText();
    EXPECT_FALSE(chinese.contains(QStringLiteral("Version"))) << chinese.toStdString();
    EXPECT_TRUE(chinese.contains(QStringLiteral("3.1.8.26"))) << chinese.toStdString();
    EXPECT_FALSE(chinese.contains(shortMonth)) << chinese.toStdString();
    // Month and day are written without leading zeros: 7 June reads 6月7日.
    EXPECT_TRUE(chinese.contains(QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day())))
        << chinese.toStdString();
}

// ---- The end ---------------------------------------------------------------------

TEST_F(MainWindowTest, ClosingWithTheThreadsRunningEndsCleanly)
{
    krig::McRig rig;
    writeConfigFor(rig);
    window = open();
    // Waits for the link, so that the window is closed while its threads are at work and not
    // before they have anything to do.
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() != 0; }));
    // Queued, so that the close happens inside the event loop started on the next line. That loop
    // must then end by itself with 0; if closing the window did not end it, the test would hang
    // here.
    QTimer::singleShot(0, window, [this] { window->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    // The window goes with its parent in TearDown, the threads still running;
    // an abort or a hang there fails the test.
}

}  // namespace
