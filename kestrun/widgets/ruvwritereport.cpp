/*
 * Collects the results of a run of writes and turns them into one message. Items land in written_,
 * failures_ or notTried_, and once stop_ is set attempt() makes no further write. outcome() then
 * picks the text and kind of box, which tell() shows at once and tellLater() from the event loop.
 * made() reads the gate's record of the last call, so it must follow its write with no other gated
 * call between.
 */
#include "ruvwritereport.h"

#include <QCoreApplication>
#include <QTimer>

#include "ruv.h"
#include "widgets/ruvmcgate.h"

RuvWriteReport::RuvWriteReport(OnFailure onFailure) : onFailure_(onFailure) {}

bool RuvWriteReport::stopped() const { return stop_; }

bool RuvWriteReport::attempt(const QString &item, const std::function<int()> &write)
{
    if (stop_) {
        notTried_ << item;
        return false;
    }
    return made(item, write());
}

bool RuvWriteReport::made(const QString &item, int result)
{
    return made(item, result, [](int code) { return errorText(code); });
}

bool RuvWriteReport::made(const QString &item, int result, const std::function<QString(int code)> &reasonText)
{
    if (result == 0) {
        written_ << item;
        return true;
    }
    // The reason comes from the gate; result only tells success (0) from failure.
    const int reason = RuvMcGate::lastError();
    // Left out by the gate: the MC was silent earlier in this action, and
    // nothing after is asked either.
    if (RuvMcGate::lastCallLeftOut()) {
        notTried_ << item;
        stop_ = true;
        return false;
    }
    // A write the gate refused is listed as failed below, but not counted as sent.
    if (!RuvMcGate::lastCallRefused())
        ++sentAndFailed_;
    failures_ << QStringLiteral("%1 (%2)").arg(item, reasonText(reason));
    // A time-out: the MC is silent, the rest would wait for it again.
    if (onFailure_ == OnFailure::Stop || reason == -4096)
        stop_ = true;
    return false;
}

void RuvWriteReport::failed(const QString &item, const QString &reason)
{
    // The reason comes as text and the gate is not asked, so only OnFailure::Stop ends the run
    // here.
    failures_ << QStringLiteral("%1 (%2)").arg(item, reason);
    if (onFailure_ == OnFailure::Stop)
        stop_ = true;
}

void RuvWriteReport::notTried(const QString &item) { notTried_ << item; }

void RuvWriteReport::notTried(const QStringList &items) { notTried_ << items; }

// The limit holds for each list separately, and zero or less means none: with most at 3, five
// items show as three and "… (2 more)".
QString RuvWriteReport::summaryOf(int most) const
{
    const auto listed = [most](const QStringList &items, const QString &separator) {
        if (most <= 0 || items.size() <= most)
            return items.join(separator);
        return items.mid(0, most).join(separator) + separator +
               QCoreApplication::translate("RuvWriteReport", "… (%1 more)").arg(items.size() - most);
    };
    QStringList lines;
    // A doneText_ that is set replaces the default and needs a %1 for the items.
    if (!written_.isEmpty())
        lines << (doneText_.isEmpty() ? QCoreApplication::translate("RuvWriteReport", "Written: %1") : doneText_)
                     .arg(listed(written_, listSeparator()));
    if (!failures_.isEmpty())
        lines << QCoreApplication::translate("RuvWriteReport", "Failed: %1").arg(listed(failures_, clauseSeparator()));
    if (!notTried_.isEmpty())
        lines << QCoreApplication::translate("RuvWriteReport", "Not tried: %1").arg(listed(notTried_, listSeparator()));
    return lines.join(QLatin1Char('\n'));
}

RuvWriteReport::Outcome RuvWriteReport::outcome(const QString &success, const QString &failure) const
{
    if (succeeded())
        return {MsgBoxKind::Info, success};
    // Nothing to send: no success to tell, nothing failed either; a fact
    // the operator takes note of, not a question. Writes left untried (the
    // MC silent) are a failure like any other.
    if (written_.isEmpty() && failures_.isEmpty() && notTried_.isEmpty())
        return {MsgBoxKind::Info, QCoreApplication::translate("RuvWriteReport", "Nothing to write: nothing was sent.")};
    return {MsgBoxKind::Error, failure + QLatin1Char('\n') + summaryOf(boxItems_)};
}

bool RuvWriteReport::tell(const QString &success, const QString &failure) const
{
    const Outcome told = outcome(success, failure);
    const RuvOutcomeBox own;
    switch (told.kind) {
    case MsgBoxKind::Info:
        infoMsgBoxText(told.text);
        // Info also covers a run with nothing to write, so the kind alone does not mean success.
        return succeeded();
    default:
        // The message log keeps every item, however many the box names.
        logFailureText(failure + QLatin1Char('\n') + summary());
        errorMsgBoxText(told.text);
        return false;
    }
}

void RuvWriteReport::tellLater(const QString &success, const QString &failure) const
{
    const Outcome told = outcome(success, failure);
    if (told.kind != MsgBoxKind::Info)
        logFailureText(failure + QLatin1Char('\n') + summary());
    // The lambda holds its own copy of the outcome, so the report may be gone when the box opens.
    // With the application as context, closing a window does not cancel it.
    QTimer::singleShot(0, QCoreApplication::instance(), [told] {
        const RuvOutcomeBox own;
        if (told.kind == MsgBoxKind::Info)
            infoMsgBoxText(told.text);
        else
            errorMsgBoxText(told.text);
    });
}

bool RuvWriteReport::tellOne(int result, const QString &failure, const QString &success)
{
    return tellOne(result, 0, failure, success, [](int code) { return errorText(code); });
}

bool RuvWriteReport::tellOne(int sent, int answer, const QString &failure, const QString &success,
                             const std::function<QString(int code)> &reasonText)
{
    const RuvOutcomeBox own;
    if (sent == 0 && answer == 0) {
        if (!success.isEmpty())
            infoMsgBoxText(success);
        return true;
    }
    // A non-zero sent goes first and takes its code from the gate; otherwise answer is the code.
    // So sent 0 with answer 5 gives reasonText(5), while sent -1 gives the gate's last error. The
    // failure text needs a %1 for the reason.
    const QString text = failure.arg(reasonText(sent != 0 ? RuvMcGate::lastError() : answer));
    logFailureText(text);
    errorMsgBoxText(text);
    return false;
}
