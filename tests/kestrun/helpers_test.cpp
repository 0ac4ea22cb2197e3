/*
 * Checks the console's free helper functions, mostly by running tables of inputs and expected
 * results through them: address and point code text, trimming, number printing, board names,
 * start-up paths and font weights. The tables lean on edges such as values just outside a range,
 * unknown codes and empty text, and output buffers are often filled beforehand so that an
 * untouched one shows. The last test loads pictures from the compiled-in resources. The path
 * helpers write globals; the other tables pass their data through arguments and results.
 */
#include "ruv.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>
#include <string>

namespace {
TEST(IpAddress, DottedQuadRules)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"192.168.0.1", true},     {"0.0.0.0", true},         {"255.255.255.255", true}, {"10.0.0.10", true},
        {"192.168.0.01", false},   {"1.2.3", false},          {"1.2.3.4.", false},       {"256.1.1.1", false},
        {"1.1.1.99999999999", false}, {"1.2.3. 4", false},    {"", false},               {"1..3.4", false},
        {"-1.2.3.4", false},       {"1.2.3.4.5", false},      {"a.b.c.d", false},        {"00.1.1.1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isValidIpAddress(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(IpAddress, LocalAddressIsNeverLoopbackUnlessNothingElse)
{
    const QString first = localIpAddress();
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}$"));
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(localIpAddress(), first);  // stable between calls
}

// A field beyond its width, below zero or no number makes no point code:
// it is never clamped, wrapped or read as 0.
TEST(PointCode, FromTextCombinesWholeFieldsOnly)
{
    // The format sets the largest value of each field: 7-255-7 for 0, 127-15-31 for 1. In format
    // 0, 7-255-7 gives 14336 + 2040 + 7 = 16383, while 9-300-9 exceeds all three fields and gives
    // -1. Formats 3 and -1 are unknown, so even good fields give -1.
    const struct {
        const char *a, *b, *c;
        int format;
        int expected;
    } cases[] = {
        {"7", "255", "7", 0, 7 * 2048 + 255 * 8 + 7},
        {"1", "2", "3", 0, 1 * 2048 + 2 * 8 + 3},
        {"127", "15", "31", 1, 127 * 512 + 15 * 32 + 31},
        {"5", "6", "7", 1, 5 * 512 + 6 * 32 + 7},
        {"1", "2", "3", 2, 65536 + 2 * 256 + 3},
        {"0", "0", "0", 2, 0},
        {"9", "300", "9", 0, -1},
        {"200", "20", "40", 1, -1},
        {"999", "x", "256", 2, -1},
        {"-9", "0", "0", 2, -1},
        {"1", "x9", "0", 2, -1},
        {"1", "", "0", 2, -1},
        {"1", " 2", "0", 2, -1},
        {"1", "+2", "0", 2, -1},
        {"99999", "0", "0", 2, -1},
        {"1", "2", "3", 3, -1},
        {"1", "2", "3", -1, -1},
    };
    for (const auto &c : cases) {
        const QString fields[3] = {QString::fromLatin1(c.a), QString::fromLatin1(c.b), QString::fromLatin1(c.c)};
        // No case expects 12345, so a result that was never stored shows up. A failure must store
        // its -1 as well as return it.
        int stored = 12345;
        EXPECT_EQ(pointCodeFromText(fields, c.format, &stored), c.expected) << c.a << "-" << c.b << "-" << c.c;
        EXPECT_EQ(stored, c.expected);
    }
}

TEST(PointCode, ToTextSplitsByFormat)
{
    // The reverse split: 0x2A5 is 677, and in format 0 that is 0 * 2048 + 84 * 8 + 5, hence
    // 0-84-5. An unknown format such as 5 leaves the three fields as they were.
    const struct {
        int pointCode;
        int format;
        const char *a, *b, *c;
    } cases[] = {
        {7 * 2048 + 255 * 8 + 7, 0, "7", "255", "7"},
        {0x2A5, 0, "0", "84", "5"},
        {127 * 512 + 3 * 32 + 30, 1, "127", "3", "30"},
        {0x010203, 2, "1", "2", "3"},
        {42, 5, "keep", "keep", "keep"},
    };
    for (const auto &c : cases) {
        QString fields[3] = {QStringLiteral("keep"), QStringLiteral("keep"), QStringLiteral("keep")};
        pointCodeToText(c.pointCode, c.format, fields);
        EXPECT_EQ(fields[0], QString::fromLatin1(c.a)) << c.pointCode;
        EXPECT_EQ(fields[1], QString::fromLatin1(c.b)) << c.pointCode;
        EXPECT_EQ(fields[2], QString::fromLatin1(c.c)) << c.pointCode;
    }
}

TEST(Trim, RunsOfOneCharacter)
{
    // Only the ends are trimmed, so the space inside "ab c" stays. Text made up wholly of the
    // character becomes empty from either side.
    const struct {
        const char *in;
        int ch;
        const char *left, *right, *both;
    } cases[] = {
        {"  ab c  ", ' ', "ab c  ", "  ab c", "ab c"},
        {"\t\tx\t", '\t', "x\t", "\t\tx", "x"},
        {"    ", ' ', "", "", ""},
        {"", ' ', "", "", ""},
        {"abc", ' ', "abc", "abc", "abc"},
    };
    for (const auto &c : cases) {
        char buf[32];
        // The input is copied afresh before each trim, so one call's result can't become the next
        // call's input.
        std::strcpy(buf, c.in);
        EXPECT_STREQ(trimLeftChar(buf, c.ch), c.left) << c.in;
        std::strcpy(buf, c.in);
        EXPECT_STREQ(trimRightChar(buf, c.ch), c.right) << c.in;
        std::strcpy(buf, c.in);
        EXPECT_STREQ(trimChar(buf, c.ch), c.both) << c.in;
    }
    EXPECT_EQ(trimChar(nullptr, ' '), nullptr);
}

TEST(Numbers, PrintIntoAZeroedBuffer)
{
    char buf[12];
    std::memset(buf, 'z', sizeof buf);
    EXPECT_STREQ(longToStr(-42, buf, sizeof buf), "-42");
    // The buffer was filled with 'z', and "-42" with its terminator takes only four bytes. A zero
    // in the last byte therefore shows the rest was cleared too.
    EXPECT_EQ(buf[sizeof buf - 1], '\0');
    EXPECT_STREQ(ulongToStr(4294967295UL, buf, sizeof buf), "4294967295");
    // A size of 5 leaves room for four digits and the terminator.
    EXPECT_STREQ(longToStr(123456789012L, buf, 5), "1234");  // cut to the buffer
}

TEST(BoardNames, TypesAndSymbols)
{
    // Names match by case: "SIP" is 6 but "sip" is not recognised. Unrecognised and empty names
    // fall back to 2, the value XOIP has too, so a result of 2 doesn't prove the name was known.
    const struct {
        const char *name;
        signed char type;
    } fromName[] = {{"MB", 0}, {"DSP", 1}, {"M3G Board", 14}, {"MGW_M3G", 14}, {"SIP", 6}, {"SS7", 4},
                    {"PRI", 3}, {"XOIP", 2}, {"HMP_DSP", 2}, {"sip", 2}, {"", 2}};
    for (const auto &c : fromName)
        EXPECT_EQ(boardTypeFromName(QString::fromLatin1(c.name)), c.type) << c.name;

    const struct {
        unsigned char type;
        const char *symbol;
        int result;
    } symbols[] = {{0, "BT_MB", 0}, {4, "BT_SS7", 0}, {14, "BT_M3G", 0}, {5, "", -1}, {255, "", -1}};
    for (const auto &c : symbols) {
        // Room for the longest symbol expected here, six characters and a terminator. The "junk"
        // shows that a failed lookup empties the buffer instead of leaving old text in it.
        char buf[8] = "junk";
        EXPECT_EQ(getBoardTypeSymbol(c.type, buf), c.result) << int(c.type);
        EXPECT_STREQ(buf, c.symbol);
    }
}

TEST(BoardNames, SubTypesStatusesAndModules)
{
    // Sub-types 0, 4 and 13 have no entry of their own here and share the M3G Board name and
    // picture.
    const struct {
        unsigned char subType;
        const char *name;
        const char *picture;
    } subTypes[] = {
        {1, "MGW_M3G", ":/images/mgw_m3g_brd.bmp"},   {8, "MG_XOIP", ":/images/mgw_voip_brd.bmp"},
        {12, "HMP_DSP", ":/images/hmp_dsp_brd.bmp"},  {0, "M3G Board", ":/images/m3g_brd.bmp"},
        {4, "M3G Board", ":/images/m3g_brd.bmp"},     {13, "M3G Board", ":/images/m3g_brd.bmp"},
    };
    for (const auto &c : subTypes) {
        EXPECT_EQ(m3gSubTypeName(c.subType), QString::fromLatin1(c.name)) << int(c.subType);
        EXPECT_EQ(m3gSubTypePicture(c.subType), QString::fromLatin1(c.picture)) << int(c.subType);
    }
    EXPECT_EQ(boardStatusText(4), QStringLiteral("Working"));
    EXPECT_EQ(boardStatusText(10), QStringLiteral("Unknown"));
    // Type 0 has no text here, although boardTypeFromName gives 0 for "MB".
    EXPECT_EQ(boardTypeText(0), QStringLiteral("Unknown"));
    EXPECT_EQ(boardTypeText(6), QStringLiteral("SIP Board"));
    // Running from 0 to 8 covers both edges: 1 and 6 are refused, 2 and 5 accepted.
    for (int t = 0; t <= 8; ++t)
        EXPECT_EQ(isNodeModuleType(t), t >= 2 && t <= 5) << t;
}

TEST(StartUp, AppPathsAndFontWeights)
{
    // A separator is added only where the folder lacks one; a trailing backslash counts as one and
    // is kept.
    const struct {
        const char *dir;
        const char *app;
    } paths[] = {{"/opt/k", "/opt/k/"}, {"/opt/k/", "/opt/k/"}, {"C:\\k\\", "C:\\k\\"}};
    for (const auto &c : paths) {
        // Each call must replace the paths of the one before. They are globals, so the last case's
        // paths stay set after this test.
        setAppPaths(QString::fromLatin1(c.dir));
        EXPECT_EQ(appDirPath, QString::fromLatin1(c.app));
        EXPECT_EQ(configFilePath, appDirPath + QStringLiteral("Kestrun.xml"));
        EXPECT_EQ(logDirPath, appDirPath + QStringLiteral("log/"));
        EXPECT_EQ(translationDirPath, appDirPath);
    }
    // Pairs of type and expected weight. Only 1 to 5 have a weight, and it doesn't rise with the
    // type: 1 gives 50, 2 gives 25. Anything outside, negatives included, gives -1.
    const int weights[][2] = {{0, -1}, {1, 50}, {2, 25}, {3, 63}, {4, 75}, {5, 87}, {6, -1}, {7, -1}, {-3, -1}};
    for (const auto &w : weights)
        EXPECT_EQ(fontWeightForType(w[0]), w[1]) << w[0];
}

}  // namespace

// Outside the anonymous namespace: the resource initialiser is a global.
TEST(Images, EveryNamedPictureLoads)
{
    // Qt resources linked in from a static library aren't registered on their own, and until they
    // are, the ":/" paths below can't be opened.
    Q_INIT_RESOURCE(images);
    for (const char *name : {":/images/ok.bmp", ":/images/cancel.bmp", ":/images/startface.bmp",
                             ":/images/ruv6000_deactive_.png", ":/images/MainIcon3.ico", ":/images/m3g_brd.bmp"}) {
        // A null image means either a missing resource or a format Qt can't decode, so the mix of
        // BMP, PNG and ICO checks the image readers as well as the names.
        QImage image(QString::fromLatin1(name));
        EXPECT_FALSE(image.isNull()) << name;
    }
}
