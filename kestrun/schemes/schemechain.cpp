#include "schemechain.h"

#include <QCoreApplication>
#include <QDialog>

#include <algorithm>

#include "eventlines.h"
#include "ruv.h"
#include "widgets/ruvmcgate.h"

QString SchemeStep::failureText(const QString &reason) const
{
    QStringList args = values;
    args << reason;
    return eventlines::fillPlaceholders(text, args);
}

namespace {

// The writes of steps (and of what they would have led to) as not tried.
void leaveOut(const SchemeStep *from, const SchemeStep *end, RuvWriteReport &report)
{
    for (const SchemeStep *step = from; step != end; ++step) {
        if (!step->item.isEmpty() && !step->read)
            report.notTried(step->item);
        leaveOut(step->then.cbegin(), step->then.cend(), report);
    }
}

// Some step among steps (or what they lead to) writes.
bool writesIn(const QVector<SchemeStep> &steps)
{
    return std::any_of(steps.cbegin(), steps.cend(), [](const SchemeStep &s) {
        return (!s.item.isEmpty() && !s.read) || writesIn(s.then);
    });
}

// A failed step into the report: the MC's answer, or the step's own reason
// when it asked the MC nothing.
void tellFailed(const SchemeStep &step, int result, RuvWriteReport &report)
{
    if (step.item.isEmpty())
        return;
    if (step.refusal.isEmpty())
        report.made(step.item, result);
    else
        report.failed(step.item, step.refusal);
}

// False once a checked step failed; outcome then holds it, and the steps
// after it are not tried. timedOut keeps the text of the step whose call
// the MC left unanswered: the steps after it are not asked, so a checked
// one among them ends the chain in its name.
bool runSteps(const QVector<SchemeStep> &steps, SchemeOutcome &outcome, QString &timedOut)
{
    using Check = SchemeStep::Check;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        const SchemeStep &step = *it;
        // A call after a time-out of this pass is not made at all.
        const bool asked = !RuvMcGate::passTimedOut();
        const int result = step.call();
        if (result == 0) {
            if (!step.item.isEmpty() && !step.read)
                outcome.report.made(step.item, 0);
            if (step.check == Check::Guard && !runSteps(step.then, outcome, timedOut)) {
                leaveOut(it + 1, steps.cend(), outcome.report);
                return false;
            }
            continue;
        }
        const QString reason = errorText(OAM_sr_lasterr());
        if (asked && RuvMcGate::passTimedOut() && timedOut.isEmpty())
            timedOut = step.failureText(reason);
        switch (step.check) {
        case Check::Checked:
        case Check::Stop:
            tellFailed(step, result, outcome.report);
            outcome.failed = true;
            outcome.text = asked || timedOut.isEmpty() ? step.failureText(reason) : timedOut;
            outcome.leaveOpen = step.check == Check::Stop;
            leaveOut(step.then.cbegin(), step.then.cend(), outcome.report);
            leaveOut(it + 1, steps.cend(), outcome.report);
            return false;
        case Check::Logged:
            tellFailed(step, result, outcome.report);
            if (outcome.text.isEmpty())
                outcome.text = asked || timedOut.isEmpty() ? step.failureText(reason) : timedOut;
            break;
        case Check::Silent:
            // Its refusal is no news; a call the MC left unanswered is, and
            // one it was not asked is not done.
            if (!asked)
                leaveOut(it, it + 1, outcome.report);
            else if (RuvMcGate::passTimedOut())
                tellFailed(step, result, outcome.report);
            break;
        case Check::Guard:
            // What it guards is left: a failure only when it would write.
            if (writesIn(step.then)) {
                tellFailed(step, result, outcome.report);
                leaveOut(step.then.cbegin(), step.then.cend(), outcome.report);
            }
            break;
        }
    }
    return true;
}

}  // namespace

SchemeOutcome runSchemeSteps(const QVector<SchemeStep> &steps)
{
    SchemeOutcome outcome;
    QString timedOut;
    runSteps(steps, outcome, timedOut);
    return outcome;
}

void finishScheme(QDialog *dialog, const SchemeOutcome &outcome, const QString &success)
{
    const QString failure = outcome.text.isEmpty()
                                ? QCoreApplication::translate("RuvSchemeSteps", "Error: not every step of the scheme was done!")
                                : outcome.text;
    if (outcome.report.tell(success, failure)) {
        dialog->accept();
        return;
    }
    // The window went when OK was pressed; what was written stays.
    if (!outcome.leaveOpen)
        dialog->reject();
}
