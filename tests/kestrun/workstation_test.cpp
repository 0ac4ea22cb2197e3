// The work-station file: its exact bytes, its rights, Refresh laying the
// units out on their slots again, targets that cannot be written, and Save
// through the main window's action.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTranslator>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "configfile.h"
#include "mc_rig.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "startup.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"

namespace {

// Checks the work-station file at two levels: a bare RuvResWorkView writing into a temporary
// directory, and a whole main window whose Save and Refresh actions are triggered. In the first,
// linkUp brings up the MC's item, addUnit places units, saveWorkStation or updateWorkStation
// writes, and fileBytes and modeOf read the result back from disk. WorkStationBadTarget runs the
// same fixture over a table of target names. WorkStationWindowTest sets state shared by the whole
// process (paths, translator, main window, current directory), so its TearDown has to put that
// back for the tests that follow.
std::string fileBytes(const QString &path)
{
    // A file that cannot be opened reads as "<missing>", so a failed comparison tells it from an
    // empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// Permission bits, or -1 when there is no such file.
int modeOf(const QString &path)
{
    // The mask drops the file-type bits and keeps the rights with setuid, setgid and sticky:
    // 0100644 gives 0644. No masked value can equal the -1 of a failed stat.
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The frame around the modules: expected contents are built as kHead, the MODULE blocks, kTail,
// compared byte for byte, so tabs and line ends count.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\t<parameters>\n";
const char kTail[] = "\t</parameters>\n";

// A view with no main window; the MC comes up as 10.1.1.1:9001 at (50, 50).
class WorkStationFileTest : public ::testing::Test {
protected:
    // Leaves the link down: until a test calls linkUp the view has no MC item, which
    // NoIconsGiveTheFrameAlone relies on.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        scene.setSceneRect(0, 0, 1000, 800);
        view.setMcIp(QStringLiteral("10.1.1.1"));
        view.setMcPort(9001);
    }

    // Calls the view's link-up handler directly, so no MC or network is needed. A failed ASSERT
    // here ends this helper, not the test that called it.
    void linkUp()
    {
        view.sarnik_mc_link_ok();
        ASSERT_NE(view.mcItem(), nullptr);
    }

    // Returns null after recording a failure when the view refuses the unit; the line is then
    // still owned here and deleted. Once the unit is accepted the line must not be deleted here,
    // as it hangs on the unit.
    RuvResourceModule *addUnit(RUVMODULETYPE type, const char *image, int number, const QString &ip, int port,
                               const QPointF &pos)
    {
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        if (!view.addModuleItem(&item, line, type, QString::fromLatin1(image), 10, pos, number, ip, port)) {
            delete line;
            ADD_FAILURE() << "unit of type " << type << " not added";
        }
        return item;
    }

    QString path(const char *name = "10.1.1.1") const { return dir.filePath(QString::fromLatin1(name)); }
    // Returns the bytes by value: name().constData() is valid until the end of the full
    // expression, long enough for the call it is passed to, but the pointer must not be kept.
    QByteArray name(const char *file = "10.1.1.1") const { return QFile::encodeName(path(file)); }

    QTemporaryDir dir;
    krig::BoxRecorder boxes;
    // Declared before the view, which is built on its address and is destroyed first.
    RuvResWorkViewScene scene;
    RuvResWorkView view{&scene, nullptr};
};

TEST_F(WorkStationFileTest, NoIconsGiveTheFrameAlone)
{
    view.saveWorkStation(name().constData());
    EXPECT_EQ(fileBytes(path()), std::string(kHead) + kTail);
}

// The MC, a PRD and an RUV4000 node placed off the slots: positions are cut
// toward zero, negative numbers keep their sign, and an earlier, longer file
// with wider rights is replaced whole and left at 0644.
TEST_F(WorkStationFileTest, ExactBytesAndRights)
{
    linkUp();
    // Fractions chosen to tell cutting from rounding: 40.7 must be written as 40 and 144.9 as 144.
    addUnit(RUV_MODULE_PRD, ":/images/prd_active.bmp", 3, QStringLiteral("10.2.2.2"), 9100, QPointF(40.7, 144.9));
    // -12.6 must become -12, where rounding down would give -13; the port of -1 must reach the
    // file as it is.
    addUnit(RUV_MODULE_RUV4000, ":/images/ruv4000_active.bmp", 5, QStringLiteral("10.3.3.3"), -1,
            QPointF(-12.6, 126.2));

    {
        // The inner block closes the file, and so flushes it, before the save. The 4096 bytes
        // outrun the three modules expected, so a save that did not truncate would leave x's at
        // the end.
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    // Set by chmod, so the starting rights do not depend on the umask; 0644 afterwards then shows
    // that the save narrows an existing file's rights.
    ASSERT_EQ(::chmod(name().constData(), 0666), 0);

    view.saveWorkStation(name().constData());

    // Modules follow in creation order, the MC first. NODETYPE is -1 for the MC and the PRD, and 1
    // for the RUV4000 node.
    const std::string want = std::string(kHead) +
                             "\t\t<MODULE>\n"
                             "\t\t\t<MODULENO>0</MODULENO>\n"
                             "\t\t\t<IP>10.1.1.1</IP>\n"
                             "\t\t\t<PORT>9001</PORT>\n"
                             "\t\t\t<MODULETYPE>1</MODULETYPE>\n"
                             "\t\t\t<NODETYPE>-1</NODETYPE>\n"
                             "\t\t\t<POSITION>\n"
                             "\t\t\t\t<XCOORDINATE>50</XCOORDINATE>\n"
                             "\t\t\t\t<YCOORDINATE>50</YCOORDINATE>\n"
                             "\t\t\t</POSITION>\n"
                             "\t\t</MODULE>\n"
                             "\t\t<MODULE>\n"
                             "\t\t\t<MODULENO>3</MODULENO>\n"
                             "\t\t\t<IP>10.2.2.2</IP>\n"
                             "\t\t\t<PORT>9100</PORT>\n"
                             "\t\t\t<MODULETYPE>6</MODULETYPE>\n"
                             "\t\t\t<NODETYPE>-1</NODETYPE>\n"
                             "\t\t\t<POSITION>\n"
                             "\t\t\t\t<XCOORDINATE>40</XCOORDINATE>\n"
                             "\t\t\t\t<YCOORDINATE>144</YCOORDINATE>\n"
                             "\t\t\t</POSITION>\n"
                             "\t\t</MODULE>\n"
                             "\t\t<MODULE>\n"
                             "\t\t\t<MODULENO>5</MODULENO>\n"
                             "\t\t\t<IP>10.3.3.3</IP>\n"
                             "\t\t\t<PORT>-1</PORT>\n"
                             "\t\t\t<MODULETYPE>3</MODULETYPE>\n"
                             "\t\t\t<NODETYPE>1</NODETYPE>\n"
                             "\t\t\t<POSITION>\n"
                             "\t\t\t\t<XCOORDINATE>-12</XCOORDINATE>\n"
                             "\t\t\t\t<YCOORDINATE>126</YCOORDINATE>\n"
                             "\t\t\t</POSITION>\n"
                             "\t\t</MODULE>\n" +
                             kTail;
    EXPECT_EQ(fileBytes(path()), want);
    EXPECT_EQ(modeOf(path()), 0644);

    // Nothing changed: the same bytes again.
    view.saveWorkStation(name().constData());
    EXPECT_EQ(fileBytes(path()), want);
}

// A brand-new file is made with the same rights, whatever the umask allows.
TEST_F(WorkStationFileTest, NewFileIsReadableByAllWritableByTheOwner)
{
    // With a umask of 0 nothing is masked off, so 0644 can come from the save alone. The umask
    // belongs to the process and is put back before the check.
    const mode_t previous = ::umask(0);
    view.saveWorkStation(name().constData());
    ::umask(previous);
    EXPECT_EQ(modeOf(path()), 0644);
}

// Texts go through the console codec, as every 8-bit text of the console.
TEST_F(WorkStationFileTest, AddressTextGoesThroughTheConsoleCodec)
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    setConsoleCodec(gbk);
    view.setMcIp(QString::fromUtf8("\xe8\x8a\x82\xe7\x82\xb9"));  // two Chinese characters
    linkUp();
    view.saveWorkStation(name().constData());
    // The codec is global, so it is reset before the checks and no later test inherits it.
    setConsoleCodec(nullptr);
    const std::string bytes = fileBytes(path());
    EXPECT_NE(bytes.find("\t\t\t<IP>\xbd\xda\xb5\xe3</IP>\n"), std::string::npos) << bytes;
}

// Units moved by hand, the MC moved too and one unit selected: Refresh puts
// the MC back at (50, 50) and the units on the slots in creation order, with
// their lines from the MC's centre, and writes that layout.
TEST_F(WorkStationFileTest, RefreshLaysUnitsOutOnTheirSlotsAgain)
{
    linkUp();
    RuvResourceModule *first =
        addUnit(RUV_MODULE_RUV6000, ":/images/ruv6000_active.bmp", 1, QStringLiteral("10.4.4.1"), 9001,
                QPointF(333.3, 222.2));
    RuvResourceModule *second =
        addUnit(RUV_MODULE_M3GC, ":/images/m3gc_active.bmp", 2, QStringLiteral("10.4.4.2"), 9200, QPointF(40, 144));
    RuvResourceModule *third =
        addUnit(RUV_MODULE_RUV300, ":/images/ruv300_active.bmp", 7, QStringLiteral("10.4.4.3"), 9001,
                QPointF(600, 10));
    ASSERT_TRUE(first && second && third);
    // With the MC away from (50, 50), lines left at their old start would miss the (65, 65)
    // expected below.
    view.mcItem()->setPosition(QPointF(300, 300));
    second->setSelected(true);
    second->useAlternateIcon();

    view.updateWorkStation(name().constData());

    const auto &table = view.positionTable();
    EXPECT_EQ(view.mcItem()->position(), QPointF(50, 50));
    // Creation order, which is also the expected slot order: first on slot 0, second on 1, third
    // on 2.
    const RuvResourceModule *units[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QPointF slot(table[i].x, table[i].y);
        EXPECT_TRUE(table[i].used);
        EXPECT_EQ(units[i]->position(), slot);
        // The unit's own record of its position and the graphics item's place in the scene must
        // agree.
        EXPECT_EQ(units[i]->pos(), slot);
        // Exactly one line: the old one must not remain beside a new one. The ASSERT also guards
        // first() below against an empty list.
        ASSERT_EQ(units[i]->lines().size(), 1);
        const RuvResLineItem *line = units[i]->lines().first();
        // Lines run from centre to centre, 15 in from each corner: the MC at (50, 50) gives (65,
        // 65).
        EXPECT_EQ(line->line(), QLineF(QPointF(65, 65), slot + QPointF(15, 15)));
        EXPECT_EQ(line->endPoint(), slot + QPointF(15, 15));
    }
    // Slots past the three units must be free, so the layout leaves none marked as taken.
    for (std::size_t i = 3; i < table.size(); ++i)
        EXPECT_FALSE(table[i].used) << i;
    EXPECT_FALSE(second->isSelected());

    const std::string bytes = fileBytes(path());
    const QPointF written[] = {QPointF(50, 50), QPointF(table[0].x, table[0].y), QPointF(table[1].x, table[1].y),
                               QPointF(table[2].x, table[2].y)};
    for (const QPointF &at : written) {
        // The text spans both elements with the line break and tabs between them, so X and Y must
        // belong to the same POSITION.
        const std::string coordinates = "<XCOORDINATE>" + std::to_string(int(at.x())) +
                                        "</XCOORDINATE>\n\t\t\t\t<YCOORDINATE>" + std::to_string(int(at.y())) +
                                        "</YCOORDINATE>";
        EXPECT_NE(bytes.find(coordinates), std::string::npos) << coordinates;
    }
    // 333 could come from the first unit's old x of 333.3, so its absence shows the file was
    // written after the layout.
    EXPECT_EQ(bytes.find("333"), std::string::npos);
}

// Targets that cannot or must not be written: nothing is written, nothing is
// reported, and the view goes on working.
struct BadTarget {
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char *label;
    // A function, not a ready name, because the temporary directory exists only once the fixture
    // is built. An empty result stands for a null pointer.
    std::function<QByteArray(const QTemporaryDir &)> prepare;  // the name handed to the view
};

class WorkStationBadTarget : public WorkStationFileTest, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(WorkStationBadTarget, SkippedSilently)
{
    linkUp();
    addUnit(RUV_MODULE_PRD, ":/images/prd_active.bmp", 1, QStringLiteral("10.2.2.2"), 9100, QPointF(500, 500));
    const QByteArray target = GetParam().prepare(dir);
    // Listed after prepare, so a directory that prepare made counts as already there.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    view.saveWorkStation(target.isEmpty() ? nullptr : target.constData());
    view.updateWorkStation(target.isEmpty() ? nullptr : target.constData());

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    EXPECT_TRUE(boxes.shown.empty());
    // A directory in the file's place stays a directory, still empty.
    const QFileInfo info(path());
    // True for DirectoryInItsPlace, the one case that creates something under the MC's address.
    if (info.exists()) {
        EXPECT_TRUE(info.isDir());
        EXPECT_TRUE(QDir(path()).isEmpty());
    }
    // Refresh still laid the unit out; a later good save works.
    EXPECT_EQ(view.moduleList().at(1)->position(), QPointF(view.positionTable()[0].x, view.positionTable()[0].y));
    // A valid address other than the MC's own is accepted as a file name.
    view.saveWorkStation(name("10.9.9.9").constData());
    EXPECT_NE(fileBytes(path("10.9.9.9")).find("<IP>10.2.2.2</IP>"), std::string::npos);
}

// NameIsNoAddress and AddressOutOfRange point into an existing, writable directory, so they must
// be refused for the name alone: "x" is no address, and 256 is above the 255 an IPv4 part can
// hold.
INSTANTIATE_TEST_SUITE_P(
    Targets, WorkStationBadTarget,
    ::testing::Values(
        BadTarget{"DirectoryInItsPlace",
                  [](const QTemporaryDir &d) {
                      QDir(d.path()).mkdir(QStringLiteral("10.1.1.1"));
                      return QFile::encodeName(d.filePath(QStringLiteral("10.1.1.1")));
                  }},
        BadTarget{"ParentMissing",
                  [](const QTemporaryDir &d) {
                      return QFile::encodeName(d.filePath(QStringLiteral("gone/10.1.1.1")));
                  }},
        BadTarget{"NameIsNoAddress",
                  [](const QTemporaryDir &d) { return QFile::encodeName(d.filePath(QStringLiteral("x"))); }},
        BadTarget{"AddressOutOfRange",
                  [](const QTemporaryDir &d) {
                      return QFile::encodeName(d.filePath(QStringLiteral("10.1.1.256")));
                  }},
        BadTarget{"TrailingSlash",
                  [](const QTemporaryDir &d) { return QFile::encodeName(d.filePath(QStringLiteral("10.1.1.1/"))); }},
        BadTarget{"NoName", [](const QTemporaryDir &) { return QByteArray(); }}),
    [](const ::testing::TestParamInfo<BadTarget> &info) { return std::string(info.param.label); });

// ---- through the main window ----------------------------------------------------

// A private application directory whose Kestrun.xml names 127.0.0.1 and
// does not connect on its own.
class WorkStationWindowTest : public ::testing::Test {
protected:
    // Paths, translator, config file and parent are in place before openMainWindow runs. Separate
    // app and cwd directories let the test tell where each action wrote.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("app")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("cwd")));
        setAppPaths(root.filePath(QStringLiteral("app")));
        krig::McRig::useFreshLogDir("workstation");
        setTranslator(new QTranslator);
        ASSERT_EQ(writeDefaultConfigFile(configFilePath, QStringLiteral("127.0.0.1"), 9001), 0);
        ASSERT_EQ(writeAutoConnectConfig(0), 0);
        createMainWindowParent();
        window = openMainWindow(false);
        ASSERT_NE(window, nullptr);
        oldCwd = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("cwd"))));
    }

    // The current directory is left before root removes its tree, and the global window pointer is
    // cleared before the parent is deleted, so it never points at a dead window.
    void TearDown() override
    {
        QDir::setCurrent(oldCwd);
        setMainWindow(nullptr);
        delete mainWindowParent();
        setMainWindowParent(nullptr);
        if (QTranslator *t = translator())
            QCoreApplication::removeTranslator(t);
        delete translator();
        setTranslator(nullptr);
    }

    // Matches the whole text, the & of the shortcut included. Callers must check for null before
    // they trigger the result.
    QAction *action(const char *text) const
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == QString::fromLatin1(text))
                return a;
        ADD_FAILURE() << "no action " << text;
        return nullptr;
    }

    QTemporaryDir root;
    krig::BoxRecorder boxes;
    OamMainWindow *window = nullptr;
    QString oldCwd;
};

TEST_F(WorkStationWindowTest, SaveWritesIntoTheApplicationDirectoryRefreshIntoTheCurrentOne)
{
    QAction *save = action("&Save");
    ASSERT_NE(save, nullptr);
    save->trigger();
    const QString saved = appDirPath + QStringLiteral("127.0.0.1");
    // Auto connect is off and nothing links the MC, so there are no icons and the file is the bare
    // frame.
    EXPECT_EQ(fileBytes(saved), std::string(kHead) + kTail);
    EXPECT_EQ(modeOf(saved), 0644);
    EXPECT_FALSE(save->isEnabled());
    // Must come before Refresh, which creates this very file.
    EXPECT_EQ(modeOf(root.filePath(QStringLiteral("cwd/127.0.0.1"))), -1);

    QAction *refresh = action("&Refresh");
    ASSERT_NE(refresh, nullptr);
    refresh->trigger();
    EXPECT_EQ(fileBytes(root.filePath(QStringLiteral("cwd/127.0.0.1"))), std::string(kHead) + kTail);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
