/*
 * Tests the console's settings file at three levels: the functions that create, read and edit it,
 * the start-up that sets up the log from it, and the low-level section readers with their buffer
 * limits. Most tests go through a fixture that points the global configFilePath into a temporary
 * folder, since the readers and writers take no path of their own. A test puts a text there, runs
 * one function, then compares its result, its outputs and the file's whole content with a text
 * derived from kDefault. The last two tests stand outside the fixture: one passes its own folder
 * to prepareConsole, the other works on a section held in memory.
 */
#include "configfile.h"
#include "ruv.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// The default file, byte for byte, for 127.0.0.1:9001.
const std::string kDefault =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "\t<parameters>\n"
    "\t\t<MC>\n"
    "\t\t\t<IP>127.0.0.1</IP>\n"
    "\t\t\t<PORT>9001</PORT>\n"
    "\t\t\t<LANGUAGE>1</LANGUAGE>\n"
    "\t\t\t<WAITTIME>1000</WAITTIME>\n"
    "\t\t\t<TIMEOUT>30</TIMEOUT>\n"
    "\t\t\t<DEBUGOUT>0</DEBUGOUT>\n"
    "\t\t</MC>\n"
    "\t\t<WNDPOS>\n"
    "\t\t\t<LEFT>0</LEFT>\n"
    "\t\t\t<WIDTH>800</WIDTH>\n"
    "\t\t\t<TOP>0</TOP>\n"
    "\t\t\t<HEIGHT>600</HEIGHT>\n"
    "\t\t</WNDPOS>\n"
    "\t\t<OAM_INFO>\n"
    "\t\t\t<VER>1.0.0.0</VER>\n"
    "\t\t</OAM_INFO>\n"
    "\t\t<LOG>\n"
    "\t\t\t<Log2File>0</Log2File>\n"
    "\t\t\t<OutputErrLogOnly>0</OutputErrLogOnly>\n"
    "\t\t\t<OutputErrLog>1</OutputErrLog>\n"
    "\t\t\t<OutputSYSLog>1</OutputSYSLog>\n"
    "\t\t\t<OutputCOMLog>1</OutputCOMLog>\n"
    "\t\t\t<OutputMBLog>1</OutputMBLog>\n"
    "\t\t\t<OutputMCLog>1</OutputMCLog>\n"
    "\t\t\t<OutputPRDLog>1</OutputPRDLog>\n"
    "\t\t\t<OutputPRILog>1</OutputPRILog>\n"
    "\t\t\t<OutputSS7Log>1</OutputSS7Log>\n"
    "\t\t\t<OutputXOIPLog>1</OutputXOIPLog>\n"
    "\t\t\t<OutputSIPLog>1</OutputSIPLog>\n"
    "\t\t\t<OutputAGLog>1</OutputAGLog>\n"
    "\t\t\t<OutputM3GLog>1</OutputM3GLog>\n"
    "\t\t\t<OutputAlarmInd>0</OutputAlarmInd>\n"
    "\t\t</LOG>\n"
    "\t\t<FONT>\n"
    "\t\t\t<SIZE>10</SIZE>\n"
    "\t\t\t<TYPE>0</TYPE>\n"
    "\t\t\t<CODE>NULL</CODE>\n"
    "\t\t</FONT>\n"
    "\t\t<AUTOCONNECT>\n"
    "\t\t\t<Valid>1</Valid>\n"
    "\t\t\t<UserLogin>0</UserLogin>\n"
    "\t\t</AUTOCONNECT>\n"
    "\t\t<CIC>\n"
    "\t\t\t<TimeSlot>1</TimeSlot>\n"
    "\t\t\t<TSNum>31</TSNum>\n"
    "\t\t</CIC>\n"
    "\t</parameters>\n";

// Changes the first occurrence only, so an expected text differs from its source in one place. A
// `from` that is not found fails the test and names itself; otherwise a changed default could
// leave an expectation silently equal to its input.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the function, and std::string::replace throws when its position is
    // npos, so the edit needs its own check.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A comment line in front brings a short body to at least `size` bytes.
std::string padded(const std::string &body, size_t size = 120)
{
    // The 2 counts the hash and the newline. The comparison comes first because the sizes are
    // unsigned and a long body would wrap the subtraction. The 46-byte AUTOCONNECT body below gets
    // 51 dashes for size 99 (1 + 51 + 1 + 46) and 52 for size 100; a body already long enough gets
    // none.
    const size_t fill = body.size() + 2 < size ? size - body.size() - 2 : 0;
    return "#" + std::string(fill, '-') + "\n" + body;
}

// Keeps two globals of the program, configFilePath and log2FileFlag, from leaking between tests:
// SetUp saves them and TearDown puts them back. A new test that changes another global must
// restore it as well.
class ConfigFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = configFilePath;
        configFilePath = dir.filePath(QStringLiteral("Kestrun.xml"));
        savedFlag = log2FileFlag;
    }
    void TearDown() override
    {
        configFilePath = saved;
        log2FileFlag = savedFlag;
    }
    // Replaces the whole file, because WriteOnly truncates. The QFile closes on return, so the
    // bytes are on disk before a reader opens the path. ASSERT_TRUE needs a void function and
    // leaves only this helper, not the calling test.
    void put(const std::string &text)
    {
        QFile f(configFilePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    // Gives a marker text instead of an empty string when the file cannot be opened, so a missing
    // file and an empty one compare differently.
    std::string content() const
    {
        QFile f(configFilePath);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
    }
    // Hidden files are included so that a temporary file with a leading dot would show up as a
    // leftover. Subfolders are not listed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden); }
    // Keeps the permission bits and drops the file type that st_mode also carries. A failed stat
    // gives 0, which matches none of the modes expected here.
    unsigned mode() const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(configFilePath).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    QTemporaryDir dir;
    QString saved;
    int savedFlag = 0;
};

TEST_F(ConfigFile, DefaultFileBytesAndMode)
{
    // The address and port go into the file; the other values are the fixed defaults. This is an
    // ASSERT because the checks after it need the file to exist.
    ASSERT_EQ(writeDefaultConfigFile(configFilePath, QStringLiteral("10.1.2.3"), 7001), 0);
    EXPECT_EQ(content(), replaced(replaced(kDefault, "127.0.0.1", "10.1.2.3"), "<PORT>9001", "<PORT>7001"));
    EXPECT_EQ(mode(), 0644u);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Kestrun.xml")});
    // A folder that does not exist is reported with -1.
    EXPECT_EQ(writeDefaultConfigFile(dir.filePath(QStringLiteral("no/such/dir/Kestrun.xml")), QString(), 1), -1);
}

// Each case: the file (or none), which reader runs, its result and outputs,
// and what the file holds afterwards.
TEST_F(ConfigFile, Readers)
{
    // UserLogin and AutoConnect return the setting itself as their result, while Font and Cic
    // return a status and fill in outputs. In the table, a result of 5 is therefore the value read
    // from <Valid>, and -1 means the section or value was not found.
    enum Reader { UserLogin, AutoConnect, Font, Cic };
    const char *const kMissing = nullptr;
    const std::string ninetyNine = padded("<AUTOCONNECT>\n<Valid>5</Valid>\n</AUTOCONNECT>\n", 99);
    const std::string hundred = padded("<AUTOCONNECT>\n<Valid>5</Valid>\n</AUTOCONNECT>\n", 100);
    // `file` only says whether a file is put at all; its content comes from `text`. Files under
    // 100 bytes count as unusable and are replaced by the default, which is why the other cases
    // pad their short bodies with a comment line.
    const struct Case {
        const char *name;
        const char *file;  // null: no file
        std::string text;
        Reader reader;
        int result;
        std::string outputs;  // font "size/type/code", cic "slot/num"
        // True for a missing or too short file: the reader then writes the default file, and the
        // content check expects kDefault instead of the case's own text.
        bool becomesDefault;
    } cases[] = {
        {"missing file", kMissing, "", UserLogin, 1, "", true},
        {"missing file, font untouched", kMissing, "", Font, 0, "-7/-7/keep", true},
        {"99 bytes", "", ninetyNine, AutoConnect, 1, "", true},
        {"exactly 100 bytes is read", "", hundred, AutoConnect, 5, "", false},
        {"default file", "", kDefault, UserLogin, 0, "", false},
        {"default font", "", kDefault, Font, 0, "10/0/NULL", false},
        {"default cic", "", kDefault, Cic, 0, "1/31", false},
        {"comment holding the tag", "", padded("<AUTOCONNECT>\n  # <Valid>7</Valid>\n<Valid>3</Valid>\n</AUTOCONNECT>\n"),
         AutoConnect, 3, "", false},
        {"tab blank hash is no comment", "", padded("\t #<AUTOCONNECT>\n<Valid>3</Valid>\n</AUTOCONNECT>\n"),
         AutoConnect, 3, "", false},
        {"blank hash is a comment", "", padded("  #<AUTOCONNECT>\n<Valid>3</Valid>\n</AUTOCONNECT>\n"), AutoConnect,
         -1, "", false},
        {"blanks inside the tags", "", padded("<FONT>\n<SIZE> 12 </SIZE>\n<TYPE>4</TYPE>\n<CODE> GBK </CODE>\n</FONT>\n"),
         Font, 0, "12/4/GBK", false},
        // Each line of a value trimmed, the lines joined.
        {"value over several lines", "",
         padded("<FONT>\n<SIZE>1\n  2</SIZE>\n<TYPE>\n3\n</TYPE>\n<CODE>Bi\ng5</CODE>\n</FONT>\n"), Font, 0, "12/3/Big5",
         false},
        {"keys out of order", "", padded("<CIC>\n<TSNum>9</TSNum>\n<TimeSlot>2</TimeSlot>\n</CIC>\n"), Cic, 0, "2/9",
         false},
        {"last value on the close line", "", padded("<CIC>\n<TimeSlot>2</TimeSlot>\n<TSNum>9</TSNum></CIC>\n"), Cic, 0,
         "2/9", false},
        // Not well-formed XML (a stray end tag): read one element per line,
        // in the keys' order, as the console always read its file.
        {"line by line, keys in order", "",
         padded("<CIC>\n<TimeSlot>2</TimeSlot>\n<TSNum>9</TSNum>\n</CIC>\n</parameters>\n"), Cic, 0, "2/9", false},
        // A reader that fails sets none of its values.
        {"line by line, keys out of order", "",
         padded("<CIC>\n<TSNum>9</TSNum>\n<TimeSlot>2</TimeSlot>\n</CIC>\n</parameters>\n"), Cic, -1, "-7/-7", false},
        {"section missing", "", padded("<MC>\n<IP>1.2.3.4</IP>\n</MC>\n"), UserLogin, -1, "", false},
        {"value not closed", "", padded("<AUTOCONNECT>\n<UserLogin>4\n</AUTOCONNECT>\n"), UserLogin, -1, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the file of the case before, which a "missing file" case would otherwise
        // read.
        QFile::remove(configFilePath);
        if (c.file)
            put(c.text);
        int result = 0;
        std::string outputs;
        switch (c.reader) {
        case UserLogin:
            result = readUserLoginConfig();
            break;
        case AutoConnect:
            result = readAutoConnectConfig();
            break;
        case Font: {
            // -7 and "keep" are values no case's file holds, so finding them afterwards proves
            // that the reader left its outputs alone. That is expected both when it fails and when
            // it has just written the default file.
            int size = -7, type = -7;
            char code[kConfigCodecSize] = "keep";
            result = readFontConfig(&size, &type, code);
            outputs = std::to_string(size) + "/" + std::to_string(type) + "/" + code;
            break;
        }
        case Cic: {
            int slot = -7, num = -7;
            result = readCicConfig(&slot, &num);
            outputs = std::to_string(slot) + "/" + std::to_string(num);
            break;
        }
        }
        EXPECT_EQ(result, c.result);
        // An empty string means the case has no outputs to compare, as with the two readers that
        // return their value directly.
        if (!c.outputs.empty()) {
            EXPECT_EQ(outputs, c.outputs);
        }
        // Runs for failed reads too: a reader that returns -1 must leave the operator's file
        // exactly as it was.
        EXPECT_EQ(content(), c.becomesDefault ? kDefault : c.text);
    }
}

// Byte 0 takes <Log2File> and the bytes after it follow the order of the keys in the file. Byte 15
// is 1 although the default file has no sixteenth key, so the reader sets it by itself. The second
// case shows the conversions: 259 is cut to one byte, 259 - 256 = 3, for the record and the flag
// alike, and the text x counts as 0.
TEST_F(ConfigFile, LogFilterAndFlag)
{
    const struct {
        std::string file;
        int result;
        int flag;
        unsigned char bytes[16];
    } cases[] = {
        {kDefault, 0, 0, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        {replaced(replaced(kDefault, "<Log2File>0", "<Log2File>259"), "<OutputAlarmInd>0", "<OutputAlarmInd>x"), 0, 3,
         {3, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        // A new file leaves the record and the flag alone.
        {"short", 0, 9, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        // A missing key fails the reader; the flag stays.
        {replaced(kDefault, "\t\t\t<Log2File>0</Log2File>\n", ""), -1, 9,
         {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
    };
    for (const auto &c : cases) {
        put(c.file);
        // 9 is set anew for each case and occurs in none of the files, so a flag still at 9 was
        // not written.
        log2FileFlag = 9;
        unsigned char filter[113];
        std::memset(filter, 0xAA, sizeof filter);
        EXPECT_EQ(readLogConfig(filter), c.result);
        EXPECT_EQ(log2FileFlag, c.flag);
        // The range constructor takes all 16 bytes, zeros included, so one comparison covers the
        // whole record.
        EXPECT_EQ(std::string(filter, filter + 16), std::string(c.bytes, c.bytes + 16));
        // The first byte after the record must still hold the fill value, which shows that the
        // reader writes 16 bytes and no more.
        EXPECT_EQ(filter[16], 0xAA);
    }
}

TEST_F(ConfigFile, WritersChangeExactlyTheirValues)
{
    const struct {
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one fixes
        // the arguments of its writer, so the loop can call them all alike.
        int (*write)();
        std::string expected;
    } cases[] = {
        {"language", [] { return writeLanguageConfig(0); }, replaced(kDefault, "<LANGUAGE>1<", "<LANGUAGE>0<")},
        {"address", [] { return writeMcAddressConfig("192.168.5.6", 9100); },
         replaced(replaced(kDefault, "<IP>127.0.0.1<", "<IP>192.168.5.6<"), "<PORT>9001<", "<PORT>9100<")},
        {"user login", [] { return writeUserLoginConfig(1); }, replaced(kDefault, "<UserLogin>0<", "<UserLogin>1<")},
        {"auto connect", [] { return writeAutoConnectConfig(-1); }, replaced(kDefault, "<Valid>1<", "<Valid>-1<")},
        {"cic", [] { return writeCicConfig(5, 20); },
         replaced(replaced(kDefault, "<TimeSlot>1<", "<TimeSlot>5<"), "<TSNum>31<", "<TSNum>20<")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(kDefault);
        ::chmod(QFile::encodeName(configFilePath).constData(), 0600);
        EXPECT_EQ(c.write(), 0);
        EXPECT_EQ(content(), c.expected);
        // The file was set to 0600 just before the write, so 0644 here shows that a writer sets
        // the mode itself and does not carry over the old one.
        EXPECT_EQ(mode(), 0644u);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Kestrun.xml")});  // no temporary or backup left
    }
}

TEST_F(ConfigFile, EditChangesOnlyTheValuesAndIgnoresMissingKeys)
{
    // 6003 bytes with its newline: a line this long must come through an edit whole, neither cut
    // nor split.
    const std::string longLine = "# " + std::string(6000, 'z') + "\n";
    // There is no <CIC> section here at all: the writer goes by the element's tags, wherever they
    // stand. It also replaces a value that is not a number, and it adds no newline to a last line
    // that had none.
    put("  <TSNum>31</TSNum> # note\n" + longLine + "<TimeSlot>1</TimeSlot><TSNum>2</TSNum>\nno newline <TSNum>x</TSNum>");
    EXPECT_EQ(writeCicConfig(7, 9), 0);
    // Every element of an item, several on a line too; the rest of each line stays.
    EXPECT_EQ(content(), "  <TSNum>9</TSNum> # note\n" + longLine + "<TimeSlot>7</TimeSlot><TSNum>9</TSNum>\nno newline <TSNum>9</TSNum>");

    put(kDefault);
    // Without a <Valid> element there is nothing to edit. The writer still reports success and
    // does not insert the key, so 0 does not prove that the value is now in the file.
    const std::string before = replaced(kDefault, "\t\t\t<Valid>1</Valid>\n", "");
    put(before);
    EXPECT_EQ(writeAutoConnectConfig(0), 0);
    EXPECT_EQ(content(), before);
}

TEST_F(ConfigFile, FailedReplacementKeepsTheOldContent)
{
    // No file to edit: nothing is created.
    EXPECT_EQ(writeLanguageConfig(0), -1);
    // Readers create a default file when none exists; writers do not.
    EXPECT_EQ(entries(), QStringList{});

    // A directory standing in place of the file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Kestrun.xml")));
    EXPECT_EQ(writeLanguageConfig(0), -1);
    EXPECT_TRUE(QFileInfo(configFilePath).isDir());
    // The folder has to go before put can create a file of the same name.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Kestrun.xml")));

    // The new content cannot be written (file size limit): the old stays.
    put(kDefault);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. 100 bytes is far less than the default file needs, so writing the new
    // content must fail partway.
    struct rlimit small = old;
    small.rlim_cur = 100;
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the writer can report, so this must come
    // before the limit is set.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the handler are restored, because
    // the test's own output may go to a file and would fall under the same limit.
    const int result = writeLanguageConfig(0);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(content(), kDefault);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Kestrun.xml")});
}

// The firmware dialogs' account comes from the file when it names one;
// reading never writes the file.
TEST_F(ConfigFile, FirmwareAccountFromTheFileElseTheFactoryAccount)
{
    // User and password fall back separately: a file with only a user keeps the factory password.
    // The order of the two keys does not matter, and a value whose end tag is missing counts as
    // absent. The "user only" file is just 40 bytes, yet it is read and left in place, unlike the
    // short files given to the other readers.
    const struct {
        const char *name;
        bool file;
        std::string text;
        const char *user, *password;
    } cases[] = {
        {"no file", false, "", "varko", "wrenx"},
        {"no section", true, kDefault, "varko", "wrenx"},
        {"both keys, password first", true,
         kDefault + "<FIRMWARE>\n<PASSWORD>s3cr3t</PASSWORD>\n<USER>ops</USER>\n</FIRMWARE>\n", "ops", "s3cr3t"},
        {"user only", true, "<FIRMWARE>\n<USER>ops</USER>\n</FIRMWARE>\n", "ops", "wrenx"},
        {"password not closed", true, "<FIRMWARE>\n<PASSWORD>abc\n</FIRMWARE>\n", "varko", "wrenx"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(configFilePath);
        if (c.file)
            put(c.text);
        const FIRMWARE_ACCOUNT account = readFirmwareAccountConfig();
        EXPECT_EQ(account.user, QString::fromLatin1(c.user));
        EXPECT_EQ(account.password, QString::fromLatin1(c.password));
        EXPECT_EQ(content(), c.file ? c.text : std::string("<missing>"));
    }
}

// The whole default file on one line, as another program may write it.
std::string oneLine(std::string text)
{
    // Drops the layout only: the values in the default file contain no tab or newline, and the
    // blanks inside the XML declaration stay.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\t'; });
    return text;
}

// A well-formed file is read as XML wherever its elements stand: every
// reader finds its values in the default file put on one line, and the
// writers keep it one well-formed line with their new values.
TEST_F(ConfigFile, AFileWithItsElementsOnOneLineIsReadAndWritten)
{
    // The password stands before the user and has blanks around it; the reader is expected to find
    // both and to trim the value.
    const std::string firmware = "<FIRMWARE><PASSWORD> s3cr3t </PASSWORD><USER>ops</USER></FIRMWARE>";
    std::string text = oneLine(kDefault);
    // Put inside the root element, since text with a second element after </parameters> would not
    // be well-formed XML.
    text.insert(text.find("</parameters>"), firmware);
    put(text);

    unsigned char filter[16];
    std::memset(filter, 0xAA, sizeof filter);
    EXPECT_EQ(readLogConfig(filter), 0);
    const unsigned char logBytes[16] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    EXPECT_EQ(std::string(filter, filter + 16), std::string(logBytes, logBytes + 16));
    int size = -7, type = -7;
    char code[kConfigCodecSize] = "keep";
    EXPECT_EQ(readFontConfig(&size, &type, code), 0);
    EXPECT_EQ(std::to_string(size) + "/" + std::to_string(type) + "/" + code, "10/0/NULL");
    EXPECT_EQ(readAutoConnectConfig(), 1);
    EXPECT_EQ(readUserLoginConfig(), 0);
    int slot = -7, num = -7;
    EXPECT_EQ(readCicConfig(&slot, &num), 0);
    EXPECT_EQ(std::to_string(slot) + "/" + std::to_string(num), "1/31");
    const FIRMWARE_ACCOUNT account = readFirmwareAccountConfig();
    EXPECT_EQ(account.user.toStdString(), "ops");
    EXPECT_EQ(account.password.toStdString(), "s3cr3t");
    EXPECT_EQ(content(), text);  // reading never writes

    // Two writers run in turn on the same file, so the second must keep what the first has
    // changed. The expected text below applies all four replacements to the original line.
    EXPECT_EQ(writeCicConfig(5, 20), 0);
    EXPECT_EQ(writeMcAddressConfig("192.168.5.6", 9100), 0);
    EXPECT_EQ(content(), replaced(replaced(replaced(replaced(text, "<TimeSlot>1<", "<TimeSlot>5<"), "<TSNum>31<", "<TSNum>20<"),
                                  "<IP>127.0.0.1<", "<IP>192.168.5.6<"),
                         "<PORT>9001<", "<PORT>9100<"));
    // Reading back shows that the writers' output is still a file the readers accept.
    EXPECT_EQ(readCicConfig(&slot, &num), 0);
    EXPECT_EQ(std::to_string(slot) + "/" + std::to_string(num), "5/20");
}

// Start-up reads the log switches of a one-line file; a file it cannot read
// stops it with a line that says what it lacks.
TEST(ConfigStartup, TheLogIsSetUpFromAOneLineFileAndAFailureSaysWhy)
{
    // prepareConsole is given a different folder in each case, so the application path is saved
    // here and set again at the end for the tests that follow.
    const QString savedApp = appDirPath;
    const struct {
        const char *name;
        std::string file;
        int result;
        // Fragments rather than one full line: the XML error's line number falls between the two
        // parts of the last case and is left unchecked. An empty list means that no log set-up
        // failure may be reported, though other output is allowed.
        std::vector<const char *> says;  // in the line on standard error (%1: the file)
    } cases[] = {
        {"one line", oneLine(kDefault), 0, {}},
        {"one line without a key", replaced(oneLine(kDefault), "<OutputSIPLog>1</OutputSIPLog>", ""), 1,
         {"kestrun: cannot set up the log from %1: <LOG> has no <OutputSIPLog>\n"}},
        {"not XML, a key missing", replaced(kDefault, "\t\t\t<OutputSIPLog>1</OutputSIPLog>\n", "") + "</parameters>\n", 1,
         {"kestrun: cannot set up the log from %1: it is not well-formed XML (line ",
          "), and read one element per line, <LOG> has no <OutputSIPLog> on its own lines after the keys before it\n"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        {
            // The inner block closes the file, and so flushes it, before prepareConsole reads it.
            QFile f(dir.filePath(QStringLiteral("Kestrun.xml")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file.data(), qint64(c.file.size()));
        }
        bool chinese = false;
        testing::internal::CaptureStderr();
        const int result = prepareConsole(&chinese, dir.path());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result) << said;
        if (c.says.empty()) {
            EXPECT_EQ(said.find("cannot set up the log"), std::string::npos) << said;
        }
        for (const char *part : c.says)
            EXPECT_NE(said.find(QString::fromLatin1(part).arg(dir.filePath(QStringLiteral("Kestrun.xml"))).toStdString()),
                      std::string::npos)
                << said;
        // A successful start leaves translators and a main window parent behind. The translators
        // are taken out of the application before they are deleted, and the stored pointers are
        // then cleared, so neither the next case nor a later test meets a dangling one.
        if (result == 0) {
            EXPECT_TRUE(chinese);  // <LANGUAGE>1</LANGUAGE>
            for (QTranslator *t : {translator(), qtTranslator()}) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
            setTranslator(nullptr);
            setQtTranslator(nullptr);
            delete mainWindowParent();
            setMainWindowParent(nullptr);
        }
    }
    setAppPaths(savedApp);
}

// A buffer of no bytes (the size given as 0, or below) gets nothing written;
// a value read into one still moves the section on as a larger buffer
// does. A small buffer holds the start of the value and its end.
TEST(ConfigSection, BuffersGetNoByteBeyondTheirSize)
{
    // Both lines are 18 bytes long with their newline, so the second starts at 18 and the section
    // ends at 36.
    CONFIG_SECTION section;
    section.text = "<IP>10.1.2.3</IP>\n<PORT>9001</PORT>\n";
    section.end = section.text.size();
    // This letter occurs nowhere in the section's text, so a changed guard byte can only come from
    // a write past the given size.
    constexpr char kGuard = 'G';

    const struct {
        int size;
        const char *line;  // null: nothing written
        // A line that is not delivered is not consumed: with size 1 there is room for the
        // terminator only, so the buffer gets an empty string, the call returns null and the
        // cursor stays at 0. With size 32 the whole line fits and the cursor moves to 18, past the
        // newline.
        size_t cursor;
    } lineCases[] = {{-1, nullptr, 0}, {0, nullptr, 0}, {1, "", 0}, {32, "<IP>10.1.2.3</IP>", 18}};
    for (const auto &c : lineCases) {
        SCOPED_TRACE(c.size);
        section.cursor = 0;
        char buf[40];
        std::memset(buf, kGuard, sizeof buf);
        const char *got = readBufferLine(buf, c.size, &section);
        EXPECT_EQ(got != nullptr, c.size == 32);
        EXPECT_EQ(section.cursor, c.cursor);
        if (c.line) {
            EXPECT_STREQ(buf, c.line);
        }
        // Looks at the first byte the call may not touch. A size of -1 is taken as 0, so for it
        // the check falls on the buffer's first byte.
        EXPECT_EQ(buf[std::max(c.size, 0)], kGuard);
    }

    const struct {
        size_t size;
        const char *value;  // null: nothing written
    } valueCases[] = {{0, nullptr}, {1, ""}, {3, "90"}, {kConfigValueSize, "9001"}};
    // Here the cursor moves to the section's end for every size, past the <IP> line and the <PORT>
    // line, because the value has been found even if little or none of it fits. With size 3 the
    // buffer holds "90" of 9001 plus the terminator, and the result is still 0, so a caller cannot
    // tell from it that the value was cut.
    for (const auto &c : valueCases) {
        SCOPED_TRACE(c.size);
        section.cursor = 0;
        // One byte larger than the biggest size tried, so that value[c.size] exists for the guard
        // check in the last case too.
        char value[kConfigValueSize + 1];
        std::memset(value, kGuard, sizeof value);
        EXPECT_EQ(readConfigValue(&section, "<PORT>", "</PORT>", value, c.size), 0);
        EXPECT_EQ(section.cursor, section.end);
        if (c.value) {
            EXPECT_STREQ(value, c.value);
        }
        EXPECT_EQ(value[c.size], kGuard);
    }
}
}  // namespace
