// Modal message boxes of the console.
#include "ruv.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ruvconsolehost.h"

#include <cstdarg>
#include <vector>

namespace {
// showBox audits a box before it asks this hook, so answers given by a hook are counted the same
// way as real boxes.
MsgBoxHook g_hook;

// The box audit (GUI thread): a write sent since the last operator action,
// and the outcome piece's box being shown.
bool writePending_ = false;
// A count rather than a flag, so scopes of RuvOutcomeBox may nest: when an inner one ends, 2 drops
// to 1 and the outer box still counts as the outcome's own.
int outcomeBoxes_ = 0;
QStringList boxesNotReported_;

// The first error or information box after a write uses up the pending mark, whoever shows it.
// With one write and then two error boxes, only the first can be recorded. Warning and InfoConfirm
// boxes leave the mark standing.
void auditBox(MsgBoxKind kind, const QString &text)
{
    if (kind != MsgBoxKind::Error && kind != MsgBoxKind::Info)
        return;
    if (writePending_ && outcomeBoxes_ == 0)
        boxesNotReported_ << text;
    writePending_ = false;
}

struct BoxStyle {
    QMessageBox::Icon icon;
    const char *title;  // translated when shown
    bool withCancel;
    // Counts the closing zero, so 2048 leaves room for 2047 bytes of formatted text. The Text
    // forms do not pass through this buffer.
    size_t bufferSize;
};

// The enum value is the row index, so the rows must keep the order of MsgBoxKind: InfoConfirm is 3
// and takes the last row. A new kind needs its row at the same position.
const BoxStyle &styleOf(MsgBoxKind kind)
{
    static const BoxStyle kStyles[] = {
        {QMessageBox::Critical, QT_TRANSLATE_NOOP("QObject", "Error"), false, 10240},
        {QMessageBox::Warning, QT_TRANSLATE_NOOP("QObject", "Warning"), true, 2048},
        {QMessageBox::Information, QT_TRANSLATE_NOOP("QObject", "Infomation"), false, 2048},
        {QMessageBox::Information, QT_TRANSLATE_NOOP("QObject", "Infomation"), true, 2048},
    };
    return kStyles[static_cast<int>(kind)];
}

int showBox(MsgBoxKind kind, const QString &text)
{
    auditBox(kind, text);
    if (g_hook)
        return g_hook(kind, text);
    const BoxStyle &style = styleOf(kind);
    QMessageBox box(style.icon, QCoreApplication::translate("QObject", style.title), text, QMessageBox::NoButton, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    ok->setText(QCoreApplication::translate("QObject", "OK"));
    if (style.withCancel) {
        // A box that asks before acting: Enter and Escape both decline,
        // closing the box counts as Cancel; only a click on OK acts.
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        cancel->setText(QCoreApplication::translate("QObject", "Cancel"));
        box.setEscapeButton(cancel);
        box.setDefaultButton(cancel);
    } else {
        box.setDefaultButton(ok);
    }
    const int result = box.exec();
    // Folds every way of leaving a two-button box other than OK into Cancel, so callers need to
    // test for one value only.
    return style.withCancel && result != QMessageBox::Ok ? int(QMessageBox::Cancel) : result;
}

// Formats into the box's buffer (cut at its end), then translates the result.
int formatAndShow(MsgBoxKind kind, const char *format, va_list args)
{
    std::vector<char> buf(styleOf(kind).bufferSize, '\0');
    std::vsnprintf(buf.data(), buf.size(), format, args);
    // The lookup key is the text with its arguments already filled in, so the catalogue must hold
    // that whole result. A text without such an entry, or one cut by the buffer, appears as
    // formatted.
    return showBox(kind, QCoreApplication::translate("QObject", buf.data()));
}
}  // namespace

void setMsgBoxHook(MsgBoxHook hook) { g_hook = std::move(hook); }

void noteWriteMade() { writePending_ = true; }

void noteOperatorActionBegins() { writePending_ = false; }

RuvOutcomeBox::RuvOutcomeBox() { ++outcomeBoxes_; }

RuvOutcomeBox::~RuvOutcomeBox() { --outcomeBoxes_; }

QStringList takeBoxesAfterWritesNotReported()
{
    QStringList out;
    out.swap(boxesNotReported_);
    return out;
}

void postMsgBoxText(MsgBoxKind kind, const QString &text)
{
    // The application object as context makes the box run from its thread's event loop, whichever
    // thread posted it. The text is captured by value because the caller's string may be gone by
    // then. The audit also judges the box when it shows, not when it is posted.
    QTimer::singleShot(0, QCoreApplication::instance(), [kind, text] { showBox(kind, text); });
}

void logFailureText(const QString &text)
{
    if (RuvConsoleHost *host = consoleHost())
        host->logFailureLine(text);
}

int reportFailureText(const QString &text)
{
    // Logged first because the box blocks until it is answered. Without a console host the line is
    // dropped and the box still appears.
    logFailureText(text);
    return errorMsgBoxText(text);
}

#define KESTRUN_PRINTF_BOX(name, kind)                        \
    int name(const char *format, ...)                         \
    {                                                         \
        va_list args;                                         \
        va_start(args, format);                               \
        const int result = formatAndShow(kind, format, args); \
        va_end(args);                                         \
        return result;                                        \
    }                                                         \
    int name##Text(const QString &text) { return showBox(kind, text); }

KESTRUN_PRINTF_BOX(errorMsgBox, MsgBoxKind::Error)
KESTRUN_PRINTF_BOX(warningMsgBox, MsgBoxKind::Warning)
KESTRUN_PRINTF_BOX(infoMsgBox, MsgBoxKind::Info)
KESTRUN_PRINTF_BOX(infoConfirmMsgBox, MsgBoxKind::InfoConfirm)
