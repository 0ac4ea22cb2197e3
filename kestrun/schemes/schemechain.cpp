#include "schemechain.h"

#include <QDialog>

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

// False once a checked step failed; outcome then holds it. timedOut keeps the
// text of the step whose call the MC left unanswered: the steps after it are
// not asked, so a checked one among them ends the chain in its name.
bool runSteps(const QVector<SchemeStep> &steps, SchemeOutcome &outcome, QString &timedOut)
{
    using Check = SchemeStep::Check;
    for (const SchemeStep &step : steps) {
        // A call after a time-out of this pass is not made at all.
        const bool asked = !RuvMcGate::passTimedOut();
        if (step.call() == 0) {
            if (step.check == Check::Guard && !runSteps(step.then, outcome, timedOut))
                return false;
            continue;
        }
        const QString reason = errorText(OAM_sr_lasterr());
        if (asked && RuvMcGate::passTimedOut() && timedOut.isEmpty())
            timedOut = step.failureText(reason);
        switch (step.check) {
            case Check::Checked:
            case Check::Stop:
                outcome.failed = true;
                outcome.text = asked || timedOut.isEmpty() ? step.failureText(reason) : timedOut;
                outcome.leaveOpen = step.check == Check::Stop;
                return false;
            case Check::Logged:
                if (asked)
                    logFailureText(step.failureText(reason));
                break;
            case Check::Silent:
            case Check::Guard:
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
    if (outcome.failed) {
        errorMsgBoxText(outcome.text);
        if (!outcome.leaveOpen)
            dialog->reject();
        return;
    }
    infoMsgBoxText(success);
    dialog->accept();
}
