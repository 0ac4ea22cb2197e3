/*
 * Keeps the console's process-wide settings (paths, translators, text codec) and offers the free
 * conversions that build on them: point codes, board names, addresses and the fixed text fields of
 * Telvord records. Paths and translators must be set before installLanguage, which loads the
 * console's catalogue from translationDirPath. Board names go from a table through lookup and then
 * trQ, so they follow the language installed at the moment of the call. selectConsoleCodec chooses
 * the codec that toConsole, fromConsole and the two field copies share; while it is null they use
 * UTF-8.
 */
#include "ruv.h"
#include "errorreason.h"
#include "ruvconsolehost.h"

#include <telvord.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QLibraryInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
QWidget *g_mainWindowParent = nullptr;
QTranslator *g_translator = nullptr;
QTranslator *g_qtTranslator = nullptr;
QTextCodec *g_consoleCodec = nullptr;

QString trQ(const char *text) { return QCoreApplication::translate("QObject", text); }

// The first matching row wins. The key must have exactly the type of the table's first column,
// because T is deduced from both. The result points at the table's text or at the fallback itself,
// so the fallback must outlive its use; the callers pass literals.
template <typename T, size_t N>
const char *lookup(const std::pair<T, const char *> (&table)[N], T key, const char *fallback)
{
    auto it = std::find_if(std::begin(table), std::end(table), [key](const auto &row) { return row.first == key; });
    return it == std::end(table) ? fallback : it->second;
}
}  // namespace

QString appDirPath;
QString configFilePath = QStringLiteral("Kestrun.xml");
QString logDirPath = QStringLiteral("log/");
QString translationDirPath;
// Narrowed to unsigned char on its way into OAM_com_getbrdsubtype, so values outside 0 to 255
// would arrive changed.
int log2FileFlag = 0;

void setMainWindowParent(QWidget *parent) { g_mainWindowParent = parent; }
QWidget *mainWindowParent() { return g_mainWindowParent; }
void setTranslator(QTranslator *t) { g_translator = t; }
QTranslator *translator() { return g_translator; }
void setQtTranslator(QTranslator *t) { g_qtTranslator = t; }
QTranslator *qtTranslator() { return g_qtTranslator; }

void installLanguage(bool chinese)
{
    if (!chinese) {
        for (QTranslator *t : {g_translator, g_qtTranslator})
            if (t)
                QCoreApplication::removeTranslator(t);
        return;
    }
    // Installed even when its file is missing: an empty catalogue leaves the English.
    if (g_qtTranslator) {
        (void)g_qtTranslator->load(QStringLiteral("qtbase_zh_CN"),
                                   QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(g_qtTranslator);
    }
    // Installed after Qt's translator on purpose of order: Qt asks the most recently installed
    // translator first, so the console's own texts win over Qt's.
    if (g_translator) {
        (void)g_translator->load(QStringLiteral("oam_Chinese.qm"), translationDirPath);
        QCoreApplication::installTranslator(g_translator);
    }
}

void setAppPaths(const QString &applicationDir)
{
    appDirPath = applicationDir;
    // The file names below are appended directly, so the separator must be there: "/opt/k" becomes
    // "/opt/k/" and gives "/opt/k/Kestrun.xml". An empty directory becomes "/", the root.
    if (!appDirPath.endsWith(QLatin1Char('/')) && !appDirPath.endsWith(QLatin1Char('\\')))
        appDirPath += QLatin1Char('/');
    configFilePath = appDirPath + QStringLiteral("Kestrun.xml");
    logDirPath = appDirPath + QStringLiteral("log/");
    translationDirPath = appDirPath;
}

// ---- Numbers and trimming ---------------------------------------------------

char *longToStr(long value, char *buf, int len)
{
    if (!buf || len <= 0)
        return buf;
    // Clears the whole buffer, so no old bytes remain behind the number. A number that does not
    // fit loses its last digits: 12345 with len 4 gives "123".
    std::memset(buf, 0, static_cast<size_t>(len));
    std::snprintf(buf, static_cast<size_t>(len), "%ld", value);
    return buf;
}

char *ulongToStr(unsigned long value, char *buf, int len)
{
    if (!buf || len <= 0)
        return buf;
    std::memset(buf, 0, static_cast<size_t>(len));
    std::snprintf(buf, static_cast<size_t>(len), "%lu", value);
    return buf;
}

// ---- SS7 point codes ----------------------------------------------------------

namespace {
struct PointCodeFormat {
    int width[3];  // most significant field first
};
// The index is the format number, and both conversions read this table, so a changed row alters
// parsing and display together. The widths add up to 14, 16 and 24 bits.
constexpr PointCodeFormat kPointCodeFormats[] = {{{3, 8, 3}}, {{7, 4, 5}}, {{8, 8, 8}}};
}  // namespace

// Builds the code field by field, shifting what it has by the next field's width. Format 0 with
// "2", "100", "5" goes 2, then 2 * 256 + 100 = 612, then 612 * 8 + 5 = 4901. The first bad field
// sets -1, which ends the loop. All three entries of fields must exist.
int pointCodeFromText(const QString *fields, int format, int *pointCode)
{
    int result = -1;
    if (format >= 0 && format < static_cast<int>(std::size(kPointCodeFormats))) {
        const PointCodeFormat &f = kPointCodeFormats[format];
        result = 0;
        for (int i = 0; i < 3 && result >= 0; ++i) {
            const int limit = (1 << f.width[i]) - 1;
            // Digits only, within the field's width: a text that is no such
            // number makes no point code (never cut, clamped or read as 0).
            const QString &text = fields[i];
            // Three digits are enough for the widest field (255) and keep toInt from overflowing.
            // Leading zeros count towards the length: "007" is 7, but "0007" is refused. The digit
            // test is needed because toInt alone would take signs and surrounding spaces.
            bool digits = !text.isEmpty() && text.size() <= 3;
            for (QChar c : text)
                digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const int value = digits ? text.toInt() : -1;
            result = value >= 0 && value <= limit ? result * (1 << f.width[i]) + value : -1;
        }
    }
    if (pointCode)
        *pointCode = result;
    return result;
}

// The reverse of pointCodeFromText: 4901 in format 0 is read at shifts 11, 3 and 0 and gives 2,
// 100, 5. An unknown format leaves fields untouched. The failure value -1 is not recognised here
// and would read as 7, 255, 7, so test for it first.
void pointCodeToText(int pointCode, int format, QString *fields)
{
    if (format < 0 || format >= static_cast<int>(std::size(kPointCodeFormats)))
        return;
    const PointCodeFormat &f = kPointCodeFormats[format];
    int shift = f.width[0] + f.width[1] + f.width[2];
    for (int i = 0; i < 3; ++i) {
        shift -= f.width[i];
        fields[i] = QString::number((pointCode >> shift) & ((1 << f.width[i]) - 1));
    }
}

// ---- Board types and names --------------------------------------------------

int getBoardTypeSymbol(unsigned char type, char *symbol)
{
    // symbol must have room for 8 bytes, the length of "BT_XOIP" with its closing zero. An unknown
    // type writes an empty text and returns -1.
    static const std::pair<unsigned char, const char *> kSymbols[] = {
        {0, "BT_MB"}, {1, "BT_DSP"}, {2, "BT_XOIP"}, {3, "BT_PRI"}, {4, "BT_SS7"}, {6, "BT_SIP"}, {14, "BT_M3G"}};
    const char *s = lookup(kSymbols, type, "");
    std::strcpy(symbol, s);
    return *s ? 0 : -1;
}

void getM3gBoardTypeName(unsigned char, unsigned char, char *name) { std::strcpy(name, "M3G"); }

QString m3gSubTypeName(unsigned char subType)
{
    static const std::pair<unsigned char, const char *> kNames[] = {
        {1, "MGW_M3G"}, {2, "MGW_XOIP"}, {3, "MGW_DSP"}, {6, "MGM_XOIP"}, {7, "MGM_DSP"},
        {8, "MG_XOIP"}, {9, "MG_DSP"}, {10, "HMP_M3G"}, {11, "HMP_XOIP"}, {12, "HMP_DSP"}};
    return trQ(lookup(kNames, subType, QT_TRANSLATE_NOOP("QObject", "M3G Board")));
}

QString m3gBoardSubTypeName(unsigned char node, unsigned char board)
{
    uint8_t subType = 0;
    // A failed query gives the same general name as a subtype missing from the table, so the name
    // does not tell the two cases apart.
    if (OAM_com_getbrdsubtype(node, board, 14, &subType, static_cast<unsigned char>(log2FileFlag)) != 0)
        return trQ(QT_TRANSLATE_NOOP("QObject", "M3G Board"));
    return m3gSubTypeName(subType);
}

QString m3gSubTypePicture(unsigned char subType)
{
    static const std::pair<unsigned char, const char *> kPictures[] = {
        {1, ":/images/mgw_m3g_brd.bmp"},   {2, ":/images/mgw_voip_brd.bmp"},  {6, ":/images/mgw_voip_brd.bmp"},
        {8, ":/images/mgw_voip_brd.bmp"},  {3, ":/images/mgw_dsp_brd.bmp"},   {7, ":/images/mgw_dsp_brd.bmp"},
        {9, ":/images/mgw_dsp_brd.bmp"},   {10, ":/images/hmp_m3g_brd.bmp"},  {11, ":/images/hmp_voip_brd.bmp"},
        {12, ":/images/hmp_dsp_brd.bmp"}};
    // The path passes through the translator too: it stays as it is without a catalogue entry,
    // while an entry would select another picture.
    return trQ(lookup(kPictures, subType, ":/images/m3g_brd.bmp"));
}

// The match is exact, including case. An unknown name yields 2, the same as "XOIP", so the result
// cannot show that a name was not found.
signed char boardTypeFromName(const QString &name)
{
    static const std::pair<const char *, signed char> kTypes[] = {
        {"MB", 0},       {"DSP", 1},      {"M3G", 14}, {"M3G Board", 14}, {"MGW_DSP", 14}, {"MGW_XOIP", 14},
        {"MGW_M3G", 14}, {"XOIP", 2},     {"SIP", 6},  {"SS7", 4},        {"PRI", 3}};
    for (const auto &row : kTypes)
        if (name == QLatin1String(row.first))
            return row.second;
    return 2;
}

bool isNodeModuleType(int moduleType) { return moduleType >= 2 && moduleType <= 5; }

int getBoardStatus(unsigned char node, unsigned char slot, unsigned char boardType, unsigned char *status)
{
    if (!status)
        return -1;
    RuvConsoleHost *const host = consoleHost();
    // Without a host nothing fills *status, so the caller's starting value stays (255 still turns
    // into 0). Check the return value before relying on the status.
    const int rc = host ? host->lookupBoardStatus(node, slot, static_cast<signed char>(boardType), status) : -1;
    if (*status == 255)
        *status = 0;
    return rc;
}

const QString &boardStatusText(unsigned char status)
{
    // These literals are also the catalogue keys, so editing one drops its translation until the
    // catalogue has the new text.
    static const std::pair<unsigned char, const char *> kTexts[] = {
        {0, QT_TRANSLATE_NOOP("QObject", "Uninstall")},
        {1, QT_TRANSLATE_NOOP("QObject", "Link failure")},
        {2, QT_TRANSLATE_NOOP("QObject", "User stoped")},
        {3, QT_TRANSLATE_NOOP("QObject", "Stoped")},
        {4, QT_TRANSLATE_NOOP("QObject", "Working")},
        {5, QT_TRANSLATE_NOOP("QObject", "Boot Failure[TFFS ERROR]")},
        {6, QT_TRANSLATE_NOOP("QObject", "Boot Failure[LOAD APP]")},
        {7, QT_TRANSLATE_NOOP("QObject", "DSP chip fatal error")},
        {8, QT_TRANSLATE_NOOP("QObject", "DSP chip read error")},
        {9, QT_TRANSLATE_NOOP("QObject", "DSP chip read and fatal error")}};
    // Gives the returned reference something to refer to after the call. Two references held at
    // once on one thread both show the later text; copy the first into a QString to keep it.
    thread_local QString text;
    text = trQ(lookup(kTexts, status, QT_TRANSLATE_NOOP("QObject", "Unknown")));
    return text;
}

const QString &boardTypeText(unsigned char type)
{
    // Type 0 has no row and reads as "Unknown", although getBoardTypeSymbol has a symbol for it.
    static const std::pair<unsigned char, const char *> kTexts[] = {
        {1, QT_TRANSLATE_NOOP("QObject", "DSP Board")}, {2, QT_TRANSLATE_NOOP("QObject", "XOIP Board")},
        {3, QT_TRANSLATE_NOOP("QObject", "PRI Board")}, {4, QT_TRANSLATE_NOOP("QObject", "SS7 Board")},
        {6, QT_TRANSLATE_NOOP("QObject", "SIP Board")}, {14, QT_TRANSLATE_NOOP("QObject", "M3G Board")}};
    thread_local QString text;
    text = trQ(lookup(kTexts, type, QT_TRANSLATE_NOOP("QObject", "Unknown")));
    return text;
}

QString listSeparator() { return trQ(QT_TRANSLATE_NOOP("QObject", ", ")); }

QString clauseSeparator() { return trQ(QT_TRANSLATE_NOOP("QObject", "; ")); }

// ---- Addresses ------------------------------------------------------------------

bool isValidIpAddress(const QString &text)
{
    // Rules out signs and spaces, which toInt would accept in a part such as "+1".
    for (QChar c : text)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    // Empty parts must be kept: "1..2.3.4" then has five parts and fails, whereas dropping the
    // empty one would leave four and let it pass.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // A lone "0" is valid, but "01" is not.
        if (part.isEmpty() || (part.size() >= 2 && part.startsWith(QLatin1Char('0'))))
            return false;
        // Long runs of digits overflow toInt (ok == false): out of range too.
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

const QString &localIpAddress()
{
    // The dots match any character, as the address check always did.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}")));
    thread_local QString text;
    text = QStringLiteral("127.0.0.1");
    const auto addresses = QNetworkInterface::allAddresses();
    // The first match in the system's order wins, so on a machine with several addresses the
    // result depends on that order. With no match the loopback address stays.
    for (const QHostAddress &a : addresses) {
        const QString s = a.toString();
        if (s != QLatin1String("127.0.0.1") && pattern.match(s).hasMatch()) {
            text = s;
            break;
        }
    }
    return text;
}

// ---- Codecs and files -----------------------------------------------------------

QByteArray toGb2312(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GB2312");
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}

// Measures by seeking to the end and then puts the caller's position back. A null file or a failed
// ftell returns 0 and leaves *size alone, so 0 need not mean an empty file. The return value is
// narrowed to int; for files past 2147483647 bytes read *size.
int getFileSize(FILE *file, long long *size)
{
    if (!file)
        return 0;
    const long pos = std::ftell(file);
    if (pos < 0)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    std::fseek(file, pos, SEEK_SET);
    if (size)
        *size = end;
    return static_cast<int>(end);
}

QTextCodec *consoleCodec() { return g_consoleCodec; }
void setConsoleCodec(QTextCodec *codec) { g_consoleCodec = codec; }

// name must not be null, since it goes straight to strcmp. If no codec is found, null is stored
// all the same, replacing an earlier choice and putting the conversions back on UTF-8.
QTextCodec *selectConsoleCodec(const char *name)
{
    QTextCodec *codec = nullptr;
    if (std::strcmp(name, "0") == 0) {
        codec = QTextCodec::codecForLocale();
    } else if (std::strncmp(name, "NULL", 4) == 0) {
        for (const char *candidate : {"GBK", "GB2312", "GB18030"}) {
            codec = QTextCodec::codecForName(candidate);
            if (codec)
                break;
            warningMsgBox("Warning: the system failed to support Chinese [%s] code !", candidate);
        }
    } else {
        codec = QTextCodec::codecForName(name);
        if (!codec)
            warningMsgBox("Warning: the system failed to support Chinese [%s] code !", name);
    }
    setConsoleCodec(codec);
    return codec;
}

QByteArray toConsole(const QString &text) { return g_consoleCodec ? g_consoleCodec->fromUnicode(text) : text.toUtf8(); }

// Reads up to a closing zero, so a record field that may be filled to its last byte belongs in
// fromConsoleField.
QString fromConsole(const char *text)
{
    if (!text)
        return QString();
    return g_consoleCodec ? g_consoleCodec->toUnicode(text) : QString::fromUtf8(text);
}

QString telvordFailureText() { return bareErrorText(OAM_sr_lasterr()); }

int copyToField(char *field, std::size_t size, const QString &text)
{
    if (!field || size == 0)
        return 0;
    std::memset(field, 0, size);
    // Drop whole characters from the end until the converted text fits.
    QString kept = text;
    QByteArray bytes = toConsole(kept);
    // Converts again after each cut because a character's byte length depends on the codec. In
    // UTF-8 with size 6, "ab€€" takes 8 bytes; dropping one character leaves exactly 5, and 3 is
    // returned.
    while (bytes.size() > 0 && static_cast<std::size_t>(bytes.size()) > size - 1) {
        // A surrogate pair is one character in two units; removing only half would leave something
        // no codec can convert.
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = toConsole(kept);
    }
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Counts UTF-16 units, not bytes, so comparing it with text.size() shows whether anything was
    // cut.
    return kept.size();
}

QString fromConsoleField(const char *field, std::size_t size)
{
    if (!field)
        return QString();
    // strnlen stops at size, so a field without a closing zero is read whole and not beyond its
    // end.
    const QByteArray bytes(field, static_cast<int>(::strnlen(field, size)));
    return g_consoleCodec ? g_consoleCodec->toUnicode(bytes) : QString::fromUtf8(bytes);
}

void reportRefusedAction(const QString &text, bool lineOnly)
{
    // The reason is fetched before any logging or box, whose work could replace the last error.
    // arg fills the lowest-numbered marker still open, so the caller must have filled all the
    // others: with "%1: %2" untouched the reason would land in %1.
    const QString line = text.arg(errorText(OAM_sr_lasterr()));
    if (lineOnly)
        logFailureText(line);
    else
        reportFailureText(line);
}
