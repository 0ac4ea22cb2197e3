// The provisioning chain of the scheme dialogs: an ordered list of Telvord
// calls run once, on the GUI thread, one after the other. The first checked
// call that fails ends the chain; nothing written before it is undone.
// A write whose result the chain does not wait for still leaves one red
// line in the message log when it fails, so the closing box never hides
// it; deactivations stay silent (they fail when already inactive).
#ifndef KESTRUN_SCHEMECHAIN_H
#define KESTRUN_SCHEMECHAIN_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QDialog;

struct SchemeStep {
    enum class Check {
        Checked,  // a failure ends the chain with the step's text
        Stop,     // the same, but the dialog is then neither accepted nor rejected
        Logged,   // a failure writes the text as a red log line; the chain goes on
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

    QString failureText(const QString &reason) const;
};

struct SchemeOutcome {
    bool failed = false;
    QString text;            // the failing step's finished text
    bool leaveOpen = false;  // the failing step was a Stop
};

// Runs the steps in order (see SchemeStep::Check). The reason of a failure
// is the console's text of the last error, read right after the call.
// Once a time-out has ended the GUI thread's pass the MC is not asked
// again: an unchecked write left out that way writes no line, and the next
// checked step ends the chain in the name of the call that timed out (every
// step that asks the MC carries a text for this, also those never reported).
SchemeOutcome runSchemeSteps(const QVector<SchemeStep> &steps);

// The one box that ends a run: the failure text as an error (then reject(),
// unless the step was a Stop), or `success` as information
// (then accept()).
void finishScheme(QDialog *dialog, const SchemeOutcome &outcome, const QString &success);

#endif
