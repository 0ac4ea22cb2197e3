// The firmware image header reader, the revisions lookup window and the
// local FTP server behind "Default FTP".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <sys/stat.h>

#include <array>
#include <optional>
#include <vector>

#include "maintenance/imgheader.h"
#include "maintenance/ruvfirmwarerevisionslookup.h"
#include "maintenance/ruvftpserverlauncher.h"
#include "maintenance/ruvupdatefirmwartedlg.h"
#include "widgets/ruvfilepicker.h"
#include "window_rig.h"

namespace {

// A Python program's start, generous for a loaded machine.
constexpr int kProgramDeadlineMs = 40000;

// A 52-byte header: big-endian ELF32 for PowerPC with the revision word.
QByteArray header(unsigned revision)
{
    // Starting from zeros means that the header bytes not set below are 0. The revision goes high
    // byte first into bytes 9 and 10, so 0x1083 is stored as 0x10, 0x83.
    QByteArray h(52, '\0');
    // The ELF magic, then class 1 (32-bit), data encoding 2 (big-endian) and version 1. The bad
    // headers in the first test each change one of these bytes or the machine number.
    const char ident[] = {0x7F, 'E', 'L', 'F', 1, 2, 1};
    for (int i = 0; i < 7; ++i)
        h[i] = ident[i];
    h[9] = static_cast<char>(revision >> 8);
    h[10] = static_cast<char>(revision & 0xFF);
    h[16] = 0;
    h[17] = 2;  // executable
    h[18] = 0;
    h[19] = 20;  // PowerPC
    return h;
}

// A failed open is recorded by ASSERT_TRUE, but it returns from this helper alone, so the calling
// test goes on. The bytes are flushed to disk when f goes out of scope, before the caller reads
// the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each case writes its bytes to a file named after the case and reads it back, so one table covers
// both the accepted headers and the refused ones.
TEST(FirmwareImageHeader, ReadsTheRevisionOfGoodHeadersOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        QByteArray bytes;  // null: no file
        bool read;
        // Compared only when read is true; the refused cases just carry 0 here.
        unsigned word;
    };
    QByteArray little = header(0x1083);
    // Byte 5 is the data encoding, and 1 stands for little-endian. The other bytes stay valid, so
    // a refusal can only come from this one; the next three variants work the same way.
    little[5] = 1;
    QByteArray wrongMachine = header(0x1083);
    wrongMachine[19] = 3;
    QByteArray wrongClass = header(0x1083);
    wrongClass[4] = 2;
    QByteArray badMagic = header(0x1083);
    badMagic[1] = 'e';
    // The sizes sit on both sides of the limit: 52 bytes are enough, 51 are not. QByteArray("") is
    // empty but not null, so that case gets a file of size 0, while the null QByteArray() gets no
    // file.
    const std::vector<Case> cases = {
        {"good", header(0x1083) + QByteArray(1000, 'x'), true, 0x1083},
        {"exactly the header", header(0xFFFF), true, 0xFFFF},
        {"zero revision", header(0), true, 0},
        {"little-endian", little, false, 0},
        {"64-bit class", wrongClass, false, 0},
        {"wrong machine", wrongMachine, false, 0},
        {"bad magic", badMagic, false, 0},
        {"short", header(0x1083).left(51), false, 0},
        {"empty", QByteArray(""), false, 0},
        {"unreadable (none)", QByteArray(), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (!c.bytes.isNull())
            writeFile(path, c.bytes);
        // The 0xAA filling is a marker: after a refused read the first byte must still hold it,
        // which shows that the reader left the buffer alone.
        std::array<unsigned char, kImgRevisionCopy> copy{0xAA, 0xAA, 0xAA, 0xAA};
        // The reader returns 0 on success, so the comparison with 0 is what has to match c.read.
        EXPECT_EQ(imgHeaderRead(QFile::encodeName(path).constData(), copy.data()) == 0, c.read);
        if (c.read)
            EXPECT_EQ(imgRevisionWord(copy.data()), c.word);
        else
            EXPECT_EQ(copy[0], 0xAA) << "nothing copied";
    }
    // A FIFO is no image and must not hold the reader.
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.out")));
    // Nothing ever opens the FIFO for writing. A plain blocking open for reading would wait for a
    // writer and hang the test here.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    unsigned char copy[kImgRevisionCopy];
    EXPECT_EQ(imgHeaderRead(fifo.constData(), copy), -1);
    EXPECT_EQ(imgHeaderRead(dir.path().toLocal8Bit().constData(), copy), -1) << "a folder";
    EXPECT_EQ(imgHeaderRead("", copy), -1);
    EXPECT_EQ(imgHeaderRead(nullptr, copy), -1);
    EXPECT_EQ(imgHeaderRead(fifo.constData(), nullptr), -1);
}

TEST(FirmwareImageHeader, RevisionTexts)
{
    // The word splits into 4, 6 and 6 bits from the top. 0x1083 is 0001 000010 000011, which gives
    // 1, 2 and 3; 0x0FC0 fills just the middle field, giving 63, the largest value six bits hold.
    const std::pair<unsigned, const char *> cases[] = {
        {0x1083, "V1.2.3"}, {0xFFFF, "V15.63.63"}, {0x0000, "V0.0.0"}, {0x0FC0, "V0.63.0"}, {0xF03F, "V15.0.63"}};
    for (const auto &[word, text] : cases)
        EXPECT_EQ(RuvFirmwareRevisionsLookup::revisionText(word), QString::fromLatin1(text)) << std::hex << word;
}

// Fixture for the tests that need the main window. They change state shared by the whole process,
// namely appDirPath, the current folder and the file picker hook, and TearDown puts it back so
// that no test depends on the one before.
class FirmwareToolsTest : public krig::WindowTest {
protected:
    FirmwareToolsTest() : WindowTest("firmwaretools") {}

    void SetUp() override
    {
        WindowTest::SetUp();
        // Read after the base set-up, so TearDown brings back the value that was in force when the
        // test body began.
        savedAppDir = appDirPath;
        savedCurrent = QDir::currentPath();
        ASSERT_TRUE(scratch.isValid());
    }
    void TearDown() override
    {
        // The hooks set by the tests capture local variables by reference. Those are gone once the
        // body returns, so the hook is dropped before anything else is done.
        RuvFilePicker::setHook({});
        appDirPath = savedAppDir;
        // Leaves the scratch folder before it is removed, which happens when the fixture object is
        // destroyed, after TearDown.
        QDir::setCurrent(savedCurrent);
        WindowTest::TearDown();
    }

    // Counts the log lines that both begin with the red font tag and contain the text. The log
    // keeps growing during a test, so the counts are totals so far, not the number since the last
    // call.
    int redLines(const QString &text) const
    {
        int n = 0;
        for (const QString &line : window->moduleStateMsgList)
            n += line.startsWith(QStringLiteral("<font color=red>")) && line.contains(text) ? 1 : 0;
        return n;
    }
    // Looks at lines of whatever colour, unlike redLines, which makes it fit for checking that a
    // text was not logged at all.
    bool logHas(const QString &text) const
    {
        for (const QString &line : window->moduleStateMsgList)
            if (line.contains(text))
                return true;
        return false;
    }

    QString savedAppDir;
    QString savedCurrent;
    QTemporaryDir scratch;
};

TEST_F(FirmwareToolsTest, LookupListsTheOutImagesAndSavesThePlainList)
{
    const QString images = scratch.filePath(QStringLiteral("Image"));
    ASSERT_TRUE(QDir().mkpath(images));
    writeFile(images + "/a.out", header(0x1083));
    // Cut off inside the header. The file must still be listed, with an error text in place of a
    // revision.
    writeFile(images + "/b.out", header(0x1083).left(20));
    writeFile(images + "/<i>.out", header(0xFFFF));
    // This file and the next two hold good headers, so they can be left out for their names alone:
    // the upper-case suffix, the other suffix and the leading dot. The folder after them has the
    // right suffix but is no file.
    writeFile(images + "/IMAGE.OUT", header(0x1083));
    writeFile(images + "/image.dwn", header(0x1083));
    writeFile(images + "/.hidden.out", header(0x1083));
    ASSERT_TRUE(QDir().mkpath(images + "/folder.out"));

    // Must come before the lookup is built, because its folder field is expected to start as Image
    // under the current folder.
    QDir::setCurrent(scratch.path());
    RuvFirmwareRevisionsLookup lookup(window.get());
    EXPECT_EQ(lookup.dirEdit()->text(), QDir(scratch.path()).absoluteFilePath(QStringLiteral("Image")));
    EXPECT_EQ(lookup.windowTitle(), "Firmware Revisions Look Up");
    lookup.lookupBtnProc();
    // Keyed by name, so the comparison does not depend on the order in which the folder is listed.
    std::map<QString, std::pair<QString, bool>> got;
    for (const auto &e : lookup.entries())
        got[e.name] = {e.revision, e.read};
    const std::map<QString, std::pair<QString, bool>> want = {
        {"a.out", {"V1.2.3", true}},
        {"b.out", {"Error: Get firmware revisions fail!", false}},
        {"<i>.out", {"V15.63.63", true}},
    };
    EXPECT_EQ(got, want);
    // Failures in red; a file name is shown as it is, never as markup.
    const QString html = lookup.resultList()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("#ff0000")));
    // If the name <i>.out were taken as markup, the tag would be missing from the plain text.
    // Sorting makes the order fixed, with '<' before the letters.
    QStringList lines = lookup.resultList()->toPlainText().split('\n');
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"<i>.out : V15.63.63", "a.out : V1.2.3", "b.out : Error: Get firmware revisions fail!"}));

    // Save: the list's plain text, no line end after the last line.
    QString asked;
    const QString saved = scratch.filePath(QStringLiteral("revision.txt"));
    // Stands in for the file dialog: the returned path is the user's choice, and an empty string
    // means cancelled. The caption and the proposed name are kept to be checked below.
    RuvFilePicker::setHook([&](RuvFilePicker::Kind kind, const QString &caption, const QString &dir, const QString &) {
        asked = caption + "|" + dir;
        return kind == RuvFilePicker::Kind::SaveFile ? saved : QString();
    });
    lookup.saveBtnProc();
    EXPECT_EQ(asked, "Save File|revision.txt");
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), lookup.resultList()->toPlainText());
    EXPECT_FALSE(lookup.resultList()->toPlainText().endsWith('\n'));

    // A folder without images, and one that does not exist, leave it empty;
    // saving then writes an empty file.
    for (const QString &folder : {scratch.filePath(QStringLiteral("none")), images + "/folder.out"}) {
        // The first folder was never created; the second exists but is empty. The entries of the
        // lookup before must be gone in both cases.
        lookup.dirEdit()->setText(folder);
        lookup.lookupBtnProc();
        EXPECT_TRUE(lookup.entries().isEmpty());
        EXPECT_TRUE(lookup.resultList()->toPlainText().isEmpty());
    }
    // The hook still returns the same path, so this save has to replace the list written earlier.
    // A size of 0 shows that nothing of it remains.
    lookup.saveBtnProc();
    EXPECT_EQ(QFileInfo(saved).size(), 0);

    // A file that cannot be written gets a red line; a cancelled dialog writes nothing.
    RuvFilePicker::setHook([&](RuvFilePicker::Kind, const QString &, const QString &, const QString &) {
        // The folder "missing" does not exist, so the file cannot be created there.
        return scratch.filePath(QStringLiteral("missing/revision.txt"));
    });
    lookup.saveBtnProc();
    EXPECT_EQ(redLines(QStringLiteral("Error: failed to write the file")), 1);
    RuvFilePicker::setHook([&](RuvFilePicker::Kind, const QString &, const QString &, const QString &) { return QString(); });
    lookup.saveBtnProc();
    // Still 1, the line from the failed save above: cancelling adds no second one.
    EXPECT_EQ(redLines(QStringLiteral("Error: failed to write the file")), 1);

    // The folder button.
    RuvFilePicker::setHook([&](RuvFilePicker::Kind kind, const QString &, const QString &, const QString &) {
        return kind == RuvFilePicker::Kind::Folder ? images : QString();
    });
    lookup.dirBtnProc();
    EXPECT_EQ(lookup.dirEdit()->text(), images);
}

TEST_F(FirmwareToolsTest, HelpMenuRunsTheLookup)
{
    QAction *entry = nullptr;
    for (QAction *top : window->menuBar()->actions())
        if (top->menu())
            for (QAction *a : top->menu()->actions())
                if (a->text() == QStringLiteral("&Firmware Revisions Lookup"))
                    entry = a;
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    const QString images = scratch.filePath(QStringLiteral("Image"));
    ASSERT_TRUE(QDir().mkpath(images));
    writeFile(images + "/a.out", header(0x1083));
    QDir::setCurrent(scratch.path());
    QString listed;
    bool shown = false;
    // trigger() returns only after the lookup window is closed, so the steps inside it are queued
    // first and run from the event loop that the window keeps going.
    QTimer::singleShot(0, [&] {
        auto *lookup = hiddenParent.findChild<RuvFirmwareRevisionsLookup *>();
        // Leaves shown false, so the check after trigger() reports that no window was found.
        if (!lookup)
            return;
        shown = lookup->isVisible();
        lookup->lookupButton()->click();
        // Copied out before close(), since the window no longer exists once trigger() has
        // returned.
        listed = lookup->resultList()->toPlainText();
        lookup->close();
    });
    entry->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(listed, "a.out : V1.2.3");
    EXPECT_EQ(hiddenParent.findChild<RuvFirmwareRevisionsLookup *>(), nullptr) << "deleted after use";
}

// ---- The local FTP server -------------------------------------------------------

bool pyftpdlibInstalled()
{
    // Asks the same interpreter that ftpClient runs. A failed import ends Python with a non-zero
    // exit code, and a missing interpreter makes waitForFinished return false, so both count as
    // not installed.
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    return probe.waitForFinished(kProgramDeadlineMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

int freePort()
{
    // Port 0 lets the system pick a free port. The socket closes on return, which leaves the port
    // for the server under test to bind. A result of 0 means that listening failed.
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

bool listening(int port)
{
    // Makes a real connection and drops it at once. The wait is short because callers repeat the
    // probe through waitFor.
    QTcpSocket s;
    s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    return s.waitForConnected(200);
}

// What an FTP client gets: one line per attempt.
QStringList ftpClient(int port, const QString &password)
{
    // A refused command is caught and printed with the first three characters of the error, the
    // FTP reply code, so the later attempts still run. The connects stand outside attempt(): if
    // one fails, the script ends and the list is shorter. The anonymous login uses a second
    // connection, apart from the first session.
    static const char kScript[] = R"PY(
import ftplib, io, sys
port, password = int(sys.argv[1]), sys.argv[2]
def attempt(what, fn):
    try:
        print(what, "ok", fn())
    except ftplib.all_errors as e:
        print(what, "refused", str(e)[:3])
f = ftplib.FTP()
f.connect("127.0.0.1", port, timeout=30)
attempt("login", lambda: f.login("varko", password)[:3])
def fetch():
    b = io.BytesIO()
    f.retrbinary("RETR a.out", b.write)
    return b.getvalue().decode()
attempt("fetch", fetch)
attempt("upload", lambda: f.storbinary("STOR up.bin", io.BytesIO(b"x"))[:3])
attempt("delete", lambda: f.delete("a.out")[:3])
g = ftplib.FTP()
g.connect("127.0.0.1", port, timeout=30)
attempt("anonymous", lambda: g.login()[:3])
)PY";
    QProcess client;
    client.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kScript), QString::number(port), password});
    // Returned as a line of its own, so the comparison in the test fails with a readable reason.
    if (!client.waitForFinished(kProgramDeadlineMs))
        return {QStringLiteral("client did not finish")};
    // Trimming removes the last line end, which would otherwise add an empty item to the list.
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed().split('\n');
}

TEST_F(FirmwareToolsTest, LauncherServesTheFolderReadOnlyToTheOneAccount)
{
    if (!pyftpdlibInstalled())
        GTEST_SKIP() << "python3-pyftpdlib is not installed (scripts/deps.sh installs it)";
    // The launcher is looked up from appDirPath, so it has to be set before start().
    appDirPath = QStringLiteral(KESTRUN_QM_DIR "/");
    const QString images = scratch.filePath(QStringLiteral("Image"));
    ASSERT_TRUE(QDir().mkpath(images));
    writeFile(images + "/a.out", "image bytes");
    const int port = freePort();
    ASSERT_GT(port, 0);

    RuvFtpServerLauncher server;
    ASSERT_TRUE(server.start(QStringLiteral("127.0.0.1"), port, QStringLiteral("varko"), QStringLiteral("s3cr3t"), images));
    // A true result from start() does not yet mean that the port is open, as Python still has to
    // load. On a timeout the log is printed to show why.
    ASSERT_TRUE(krig::waitFor([&] { return listening(port); }, kProgramDeadlineMs))
        << "running " << server.isRunning() << "\n" << window->moduleStateMsgList.join('\n').toStdString();
    // The password is on no command line.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(server.processId()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray args = cmdline.readAll();
    // Finding the folder proves that the right command line was read, which gives the missing
    // password in the next check its meaning.
    EXPECT_TRUE(args.contains(images.toUtf8()));
    EXPECT_FALSE(args.contains("s3cr3t"));
    // A second press while it runs starts none.
    const qint64 pid = server.processId();
    EXPECT_FALSE(server.start(QStringLiteral("127.0.0.1"), port, QStringLiteral("varko"), QStringLiteral("s3cr3t"), images));
    EXPECT_EQ(server.processId(), pid);

    // The one account may log in (230) and read, while writing and deleting get 550 and a login
    // without the account gets 530.
    EXPECT_EQ(ftpClient(port, QStringLiteral("s3cr3t")),
              (QStringList{"login ok 230", "fetch ok image bytes", "upload refused 550", "delete refused 550",
                           "anonymous refused 530"}));
    // Only the first line matters with a wrong password. value(0) gives an empty string if there
    // is no output, where indexing would abort the test.
    EXPECT_EQ(ftpClient(port, QStringLiteral("wrong")).value(0), "login refused 530");
    // The disk is checked too, so the result does not rest on the server's replies alone.
    EXPECT_FALSE(QFile::exists(images + "/up.bin"));
    EXPECT_TRUE(QFile::exists(images + "/a.out"));

    server.stop();
    EXPECT_FALSE(server.isRunning());
    EXPECT_EQ(redLines(QStringLiteral("FTP server")), 0) << "a stop asked for is no failure";
}

// A listen failure names its own cause, not always the privileged ports.
TEST_F(FirmwareToolsTest, LauncherNamesWhyItCannotListen)
{
    if (!pyftpdlibInstalled())
        GTEST_SKIP() << "python3-pyftpdlib is not installed (scripts/deps.sh installs it)";
    appDirPath = QStringLiteral(KESTRUN_QM_DIR "/");
    const QString images = scratch.filePath(QStringLiteral("Image"));
    ASSERT_TRUE(QDir().mkpath(images));
    // Stays in scope for the whole test, which keeps its port taken while the first case tries to
    // bind it.
    QTcpServer busy;
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
    const QString busyPort = QString::number(busy.serverPort());
    const int port = freePort();
    ASSERT_GT(port, 0);
    const struct {
        const char *address;
        int port;
        QString reason;
    } cases[] = {
        {"127.0.0.1", busy.serverPort(), QStringLiteral("cannot listen on 127.0.0.1:%1 (the port is in use)").arg(busyPort)},
        // A documentation address no machine carries: binding it sends nothing.
        {"192.0.2.1", port,
         QStringLiteral("cannot listen on 192.0.2.1:%1 (192.0.2.1 is not an address of this machine)").arg(port)},
    };
    // The log is shared by the cases, so the number of stop messages to wait for rises with each:
    // 1 for the first, 2 for the second.
    int stopped = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        RuvFtpServerLauncher server;
        // Starting succeeds even here, because the process itself does start. The failure to
        // listen comes later, as a red line once it has ended.
        ASSERT_TRUE(server.start(QString::fromLatin1(c.address), c.port, QStringLiteral("varko"),
                                 QStringLiteral("s3cr3t"), images));
        ++stopped;
        ASSERT_TRUE(krig::waitFor(
            [&] { return redLines(QStringLiteral("Error: the FTP server stopped")) == stopped; }, kProgramDeadlineMs));
        // Each reason names its own address and port, so it is expected once, not as a running
        // total.
        EXPECT_EQ(redLines(c.reason), 1);
        EXPECT_FALSE(logHas(QStringLiteral("need privileges")));
    }
}

TEST_F(FirmwareToolsTest, DefaultFtpReportsAMissingLauncherAndAnEarlyExit)
{
    RuvUpdateFirmwarteDlg *dlg = window->updateFirmwareDlg;
    ASSERT_NE(dlg, nullptr);
    dlg->ipEdit()->setText(QStringLiteral("127.0.0.1"));

    // No launcher beside the program.
    appDirPath = scratch.path() + "/";
    dlg->defaultFtpButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return redLines(QStringLiteral("Error: failed to start the FTP server")) == 1; },
                              kProgramDeadlineMs));
    EXPECT_FALSE(dlg->ftpServer()->isRunning());

    // The launcher, but no image folder to serve: it ends at once.
    if (!pyftpdlibInstalled())
        GTEST_SKIP() << "python3-pyftpdlib is not installed (scripts/deps.sh installs it)";
    appDirPath = QStringLiteral(KESTRUN_QM_DIR "/");
    // No Image folder has been made in the scratch folder yet. It is created further down, and the
    // same button must then work.
    QDir::setCurrent(scratch.path());
    dlg->portEdit()->setText(QString::number(freePort()));
    dlg->defaultFtpButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return redLines(QStringLiteral("Error: the FTP server stopped")) == 1; },
                              kProgramDeadlineMs));
    EXPECT_TRUE(logHas(QStringLiteral("cannot be served")));
    // The account's password is in no line.
    EXPECT_FALSE(logHas(dlg->passwordEdit()->text()));

    // With the folder there it runs, and a second press starts none.
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(QStringLiteral("Image"))));
    // The port field is unchanged since the failed run, so this also shows that the same server
    // object can be started again after an early exit.
    dlg->defaultFtpButton()->click();
    const int port = dlg->portEdit()->text().toInt();
    ASSERT_TRUE(krig::waitFor([&] { return listening(port); }, kProgramDeadlineMs));
    const qint64 pid = dlg->ftpServer()->processId();
    dlg->defaultFtpButton()->click();
    // An unchanged process id shows that the running server was neither replaced nor restarted.
    EXPECT_EQ(dlg->ftpServer()->processId(), pid);
    dlg->ftpServer()->stop();
    // Still the one line from the early exit: a stop that was asked for adds none.
    EXPECT_EQ(redLines(QStringLiteral("Error: the FTP server stopped")), 1);
}

}  // namespace
