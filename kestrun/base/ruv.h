// Free helpers and process-wide values shared by every part of the console
// (the main window itself is the shell's: oammainwindow.h).
#ifndef KESTRUN_RUV_H
#define KESTRUN_RUV_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdio>
#include <functional>

#include "texttrim.h"

class QWidget;
class QTranslator;
class QTextCodec;

// ---- Process-wide pointers and paths (set once by start-up) --------------

void setMainWindowParent(QWidget *parent);
QWidget *mainWindowParent();
void setTranslator(QTranslator *t);
QTranslator *translator();
// Qt's own texts (the file dialog's labels and buttons) in the console's language.
void setQtTranslator(QTranslator *t);
QTranslator *qtTranslator();
// Switches the console's language: for Chinese each translator that is set
// loads its catalogue (the console's oam_Chinese.qm from
// translationDirPath, Qt's qtbase_zh_CN.qm from Qt's translations folder)
// and is installed; for English both are removed.
void installLanguage(bool chinese);

extern QString appDirPath;          // application directory with a trailing "/"
extern QString configFilePath;      // "Kestrun.xml" until start-up sets the full path
extern QString logDirPath;          // Telvord's log directory
extern QString translationDirPath;  // directory of "oam_Chinese.qm"
extern int log2FileFlag;            // log flag handed to Telvord exports

// Sets appDirPath from the application directory (adding "/" unless it
// already ends in "/" or a backslash) and derives the other three paths.
void setAppPaths(const QString &applicationDir);

// ---- Message boxes ---------------------------------------------------------
// The printf-style forms format first, then translate the formatted text.
// The *Text forms show an already finished text unchanged; use them for
// anything built with tr()/arg(), which must never become a format.
// Results are QMessageBox::Ok or QMessageBox::Cancel.

int errorMsgBox(const char *format, ...) __attribute__((format(printf, 1, 2)));
int warningMsgBox(const char *format, ...) __attribute__((format(printf, 1, 2)));
int infoMsgBox(const char *format, ...) __attribute__((format(printf, 1, 2)));
int infoConfirmMsgBox(const char *format, ...) __attribute__((format(printf, 1, 2)));

int errorMsgBoxText(const QString &text);
int warningMsgBoxText(const QString &text);
int infoMsgBoxText(const QString &text);
int infoConfirmMsgBoxText(const QString &text);

enum class MsgBoxKind { Error, Warning, Info, InfoConfirm };

// A box shown once the slot that asks for it has returned (never inside a
// slot that another thread waits for, such as a blocking event slot). The
// text is finished; nothing is answered.
void postMsgBoxText(MsgBoxKind kind, const QString &text);

// A failure the operator should find again later: a red line in the main
// window's message log (when there is one), then, for reportFailureText,
// the error box with the same text.
void logFailureText(const QString &text);
int reportFailureText(const QString &text);
// A stop or reset the MC refused, reported by every dialog alike: the
// text's last open %N gets the reason (errorText of the last error, so call
// it right after the failed call); a red message-log line, then the error
// box unless lineOnly.
void reportRefusedAction(const QString &text, bool lineOnly = false);

// Every box that tells what a write did comes from the one outcome piece
// (RuvWriteReport). The MC gate notes each write it sends on the GUI
// thread; an error or information box shown after it, before the next
// operator action, that is not the outcome piece's own is kept here, so a
// test finds the window that tells on its own. Questions are not counted.
void noteWriteMade();
void noteOperatorActionBegins();
class RuvOutcomeBox {
public:
    RuvOutcomeBox();
    ~RuvOutcomeBox();
    RuvOutcomeBox(const RuvOutcomeBox &) = delete;
    RuvOutcomeBox &operator=(const RuvOutcomeBox &) = delete;
};
// The texts of such boxes since the last call.
QStringList takeBoxesAfterWritesNotReported();

// Test seam: while a hook is set, boxes are not shown; the hook gets the
// kind and the final text and its answer is the box's result.
using MsgBoxHook = std::function<int(MsgBoxKind kind, const QString &text)>;
void setMsgBoxHook(MsgBoxHook hook);  // an empty hook restores the real boxes

// ---- Numbers and trimming (texttrim.h) ---------------------------------------

char *longToStr(long value, char *buf, int len);
char *ulongToStr(unsigned long value, char *buf, int len);

// ---- SS7 point codes (format 0 = 3-8-3, 1 = 7-4-5, 2 = 8-8-8) -------------

// The code of three decimal fields, each within its width; -1 (also in
// *pointCode) for an unknown format or a field that is no such number.
int pointCodeFromText(const QString *fields, int format, int *pointCode);
void pointCodeToText(int pointCode, int format, QString *fields);

// ---- Board types and names --------------------------------------------------

int getBoardTypeSymbol(unsigned char type, char *symbol);
void getM3gBoardTypeName(unsigned char node, unsigned char board, char *name);
QString m3gSubTypeName(unsigned char subType);
QString m3gBoardSubTypeName(unsigned char node, unsigned char board);
QString m3gSubTypePicture(unsigned char subType);
signed char boardTypeFromName(const QString &name);
bool isNodeModuleType(int moduleType);
// Status of a board as the device model holds it (255 reads as 0,
// "Uninstall"); -1 when the model does not hold the board (or there is no
// main window yet), 0 otherwise.
int getBoardStatus(unsigned char node, unsigned char slot, unsigned char boardType, unsigned char *status);

// The next three return a text owned by the calling thread that its next
// call overwrites. boardStatusText is the one name of a board state, in
// status lines, legends, lists and the message log alike.
const QString &boardStatusText(unsigned char status);
const QString &boardTypeText(unsigned char type);

// The separators of a list as the console's language writes one: between
// items ("a, b"; in Chinese "a、b") and between clauses that may hold
// commas of their own ("a; b"; "a；b").
QString listSeparator();
QString clauseSeparator();

// ---- Addresses ----------------------------------------------------------------

bool isValidIpAddress(const QString &text);
const QString &localIpAddress();

// ---- Error texts ----------------------------------------------------------------

// The console's own code for a call it did not make: an earlier call of
// the same pass timed out, so the MC was not asked
// (RuvRefreshPassGuard::failureReason). Outside the MC's 16-bit results.
constexpr int kErrNotAsked = -70100;

// Translated reason of an API error code (per-thread result text).
const QString &errorText(int code);
// The reason of a request to node that failed with code: that the node was
// removed when the linked MC's node list no longer holds it (the MC's code
// for that differs from family to family), else errorText(code).
const QString &nodeErrorText(unsigned char node, int code);
// The reason of a file transfer's end. A transfer the operator cancelled
// ends with the MC's network error: cancelled says it was one, and the end
// reads as cancelled rather than as a network fault.
const QString &transferEndText(int result, bool cancelled);

// ---- Text codecs and files ------------------------------------------------

QByteArray toGb2312(const QString &text);
int getFileSize(FILE *file, long long *size);

// The codec that <FONT><CODE> names; null keeps Qt's UTF-8 defaults.
QTextCodec *consoleCodec();
void setConsoleCodec(QTextCodec *codec);
// Picks the console codec by the <FONT><CODE> rules ("0" locale, "NULL..."
// the first of GBK, GB2312, GB18030, else the named one), warning once per
// missing codec, and makes it the console codec.
QTextCodec *selectConsoleCodec(const char *name);
QByteArray toConsole(const QString &text);
QString fromConsole(const char *text);
// The reason of the calling thread's last Telvord failure, in the console's
// language (Telvord's own texts are mostly Chinese), without a "Reason:" lead.
QString telvordFailureText();
// Bounded copies between texts and fixed fields of Telvord records. The
// copy into a field converts through the console codec, keeps at most
// size - 1 bytes (cut at a character boundary) and zero-fills the rest; it
// returns the number of characters kept. The read takes the field up to its
// first zero or its end, whichever comes first.
int copyToField(char *field, std::size_t size, const QString &text);
QString fromConsoleField(const char *field, std::size_t size);

#endif
