// The provisioning chain of the scheme dialogs: an ordered list of Telvord
// calls run once, on the GUI thread, one after the other. The first checked
// call that fails ends the chain; nothing written before it is undone.
// One box ends a run: success only when every write was answered 0; else
// the failing step's text, then what was written, what failed with its
// reason and what was not tried. Deactivations are not looked at (they
// fail when already inactive), but named among what was written.
#ifndef KESTRUN_SCHEMECHAIN_H
#define KESTRUN_SCHEMECHAIN_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "widgets/ruvwritereport.h"

class QDialog;

struct SchemeStep {
    enum class Check {
        Checked,  // a failure ends the chain with the step's text
        Stop,     // the same, but the dialog is then neither accepted nor rejected
        Logged,   // a failure is told at the end; the chain goes on
        Silent,   // the result is not looked at (its text names it only after a time-out)
        Guard,    // `then` runs only when the call succeeds; a failure skips it quietly
    };

    std::function<int()> call;
    Check check = Check::Checked;
    // The failure text, finished but for its placeholders: `values` fill
    // them in order and the reason of the failure fills the last one.
    QString text;
    QStringList values;
    QVector<SchemeStep> then;
    // What the step writes, as the closing box names it; a read (read
    // true) is named only when it fails. Empty: the step is not named.
    QString item;
    bool read = false;
    // The reason a failure of a step that asks the MC nothing is told with.
    QString refusal;

    QString failureText(const QString &reason) const;
};

struct SchemeOutcome {
    bool failed = false;
    QString text;            // the ending step's finished text, else the first failure's
    bool leaveOpen = false;  // the failing step was a Stop
    RuvWriteReport report{RuvWriteReport::OnFailure::GoOn};
};

// Runs the steps in order (see SchemeStep::Check). The reason of a failure
// is the console's text of the last error, read right after the call.
// Once a time-out has ended the GUI thread's pass the MC is not asked
// again: what is left is not tried, and the next checked step ends the
// chain in the name of the call that timed out (every step that asks the
// MC carries a text for this, also those never reported).
SchemeOutcome runSchemeSteps(const QVector<SchemeStep> &steps);

// The one box that ends a run: `success` as information (then accept())
// when every write was answered 0, else the failure text with what was
// written, what failed and what was not tried (then reject(), unless the
// failing step was a Stop).
void finishScheme(QDialog *dialog, const SchemeOutcome &outcome, const QString &success);

#endif
