/*
 * Lets the operator enable two users and type a new password for each, and turns the result into
 * one OAM_USER_AUTH record. exec empties the record and the edits, the gate keeps OK shut while a
 * needed password is missing, and okBtnProc checks and copies the texts before it accepts. On its
 * way out exec empties only the edits, so the caller can still fetch the record with userRecord
 * and then wipe it with clearRecord. Guest depends on admin: with admin off, both users are
 * written as disabled.
 */
#include "mcconfig/mcmodifyuserdlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <string.h>

#include "mcconfig/inputdialog.h"
#include "base/ruv.h"
#include "widgets/ruvsetgate.h"

namespace {
// A password must fit its field together with the terminating zero.
constexpr int kPasswordFieldSize = OAM_AUTH_PWD_SIZE;
}  // namespace

McModifyUserDlg::McModifyUserDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    // Nothing in it was read from the MC.
    keepOpenOnCloseAll();

    admin = makeGroup("admin");
    guest = makeGroup("guest");
    admin.newEdit->setMinimumWidth(100);
    okBtn = new QPushButton(this);
    cancelBtn = new QPushButton(this);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelBtn);
    buttonRow->addWidget(okBtn);

    auto *column = new QVBoxLayout(this);
    column->addWidget(admin.group);
    column->addWidget(guest.group);
    column->addLayout(buttonRow);

    setupOkCancelButtons(okBtn, cancelBtn);
    connect(okBtn, &QPushButton::pressed, this, &McModifyUserDlg::okBtnProc);
    connect(cancelBtn, &QPushButton::pressed, this, &McModifyUserDlg::reject);
    connect(admin.enabledBox, &QCheckBox::stateChanged, this, &McModifyUserDlg::adminCheckBoxProc);

    // OK waits until every enabled user has a new password typed: boxes
    // left empty never write an empty password.
    okGate = new RuvSetGate(okBtn, {}, this);
    // Guest is skipped while admin is off, because okBtnProc then disables both users and reads no
    // password; the loop has to visit admin first for this. With admin ticked and typed, and guest
    // ticked but empty, the condition fails; clearing the guest tick satisfies it. The confirm
    // text plays no part here: takePassword reports a mismatch.
    okGate->setCondition([this] {
        for (const UserGroup *g : {&admin, &guest}) {
            if (g == &guest && !admin.enabledBox->isChecked())
                break;
            if (g->enabledBox->isChecked() && g->newEdit->text().isEmpty())
                return false;
        }
        return true;
    });
    for (const UserGroup *g : {&admin, &guest}) {
        connect(g->enabledBox, &QCheckBox::stateChanged, okGate, &RuvSetGate::update);
        connect(g->newEdit, &QLineEdit::textChanged, okGate, &RuvSetGate::update);
    }
    // None of the connected signals has fired yet, so the first state of OK is set by hand.
    okGate->update();

    retranslateUi();
}

McModifyUserDlg::UserGroup McModifyUserDlg::makeGroup(const char *name)
{
    const QString prefix = QString::fromLatin1(name);
    UserGroup g;
    g.group = new QGroupBox(this);
    g.group->setObjectName(prefix + QStringLiteral("Group"));
    g.enabledBox = new QCheckBox(this);
    g.enabledBox->setObjectName(prefix + QStringLiteral("EnabledBox"));
    g.newLabel = new QLabel(this);
    g.newEdit = new QLineEdit(this);
    g.newEdit->setObjectName(prefix + QStringLiteral("NewEdit"));
    g.newEdit->setEchoMode(QLineEdit::Password);
    g.confirmLabel = new QLabel(this);
    g.confirmEdit = new QLineEdit(this);
    g.confirmEdit->setObjectName(prefix + QStringLiteral("ConfirmEdit"));
    g.confirmEdit->setEchoMode(QLineEdit::Password);

    // Adding the widgets to a form installed on the group makes the group their parent, so
    // disabling the group disables them all.
    auto *form = new QFormLayout(g.group);
    form->setLabelAlignment(Qt::AlignRight);
    form->setSpacing(5);
    form->addRow(g.enabledBox);
    form->addRow(g.newLabel, g.newEdit);
    form->addRow(g.confirmLabel, g.confirmEdit);
    return g;
}

// The copy in dst belongs to the caller: clearRecord does not reach the passwords in it.
void McModifyUserDlg::userRecord(char *dst) const { std::memcpy(dst, &record, sizeof record); }

// Unlike a plain memset, explicit_bzero is not optimised away when nothing reads the record
// afterwards.
void McModifyUserDlg::clearRecord() { explicit_bzero(&record, sizeof record); }

void McModifyUserDlg::forgetTyped()
{
    forgetPasswords({admin.newEdit, admin.confirmEdit, guest.newEdit, guest.confirmEdit});
}

int McModifyUserDlg::exec()
{
    // A reopened dialog holds no password of an earlier use.
    clearRecord();
    forgetTyped();
    // Ticking admin also re-enables the guest group if the last run ended with admin off, through
    // adminCheckBoxProc.
    admin.enabledBox->setChecked(true);
    guest.enabledBox->setChecked(true);
    const int accepted = QDialog::exec() == QDialog::Accepted ? 1 : 0;
    forgetTyped();
    return accepted;
}

// Compares the two texts, then checks the length, and writes to field only when both tests pass,
// so a refusal leaves the field as it was. The message arguments are untranslated sources that the
// callers mark with QT_TR_NOOP; they are translated here.
bool McModifyUserDlg::takePassword(const UserGroup &g, const char *mismatchText, const char *tooLongText,
                                   char *field)
{
    const QString typed = g.newEdit->text();
    const QString confirm = g.confirmEdit->text();
    // The boxes name the fault, never a password: a mask stands for each.
    const QString mask = QString::fromLatin1(kShownPasswordMask);
    if (typed != confirm) {
        errorMsgBoxText(tr(mismatchText).arg(mask, mask));
        return false;
    }
    // Counted in the console's bytes: the text and its terminator must fit
    // the field, so a full 48-byte text is refused like a longer one.
    QByteArray bytes = toConsole(typed);
    const bool fits = bytes.size() < kPasswordFieldSize;
    if (fits) {
        // Zeroing the whole field supplies the terminator and removes the tail of a longer
        // password from an earlier try in the same run. In a 48-byte field, a 47-byte text leaves
        // the last byte zero.
        std::memset(field, 0, kPasswordFieldSize);
        std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    // Overwrites the converted password on both paths, and before the error box comes up.
    bytes.fill('\0');
    if (!fits) {
        errorMsgBoxText(tr(tooLongText).arg(mask));
        return false;
    }
    return true;
}

// Fills the record user by user and accepts at the end of the path that applies. A refused
// password returns with the dialog still open and the record partly filled, so the record counts
// only after exec has returned 1.
void McModifyUserDlg::okBtnProc()
{
    // This is a public slot and can be reached without the button, so the gate is asked here as
    // well.
    if (!okGate->open())
        return;
    if (!admin.enabledBox->isChecked()) {
        record.admin.Enable = 0;
        record.guest.Enable = 0;
        accept();
        return;
    }
    record.admin.Enable = 1;
    if (!takePassword(admin, QT_TR_NOOP("Error: The admin new password(%1) != confirm password(%2)!"),
                      QT_TR_NOOP("Error: The admin new password(%1) > 48!"), record.admin.Password))
        return;
    if (!guest.enabledBox->isChecked()) {
        record.guest.Enable = 0;
        accept();
        return;
    }
    record.guest.Enable = 1;
    if (!takePassword(guest, QT_TR_NOOP("Error: The guest new password(%1) != confirm password(%2)!"),
                      QT_TR_NOOP("Error: The guest new password(%1) > 48!"), record.guest.Password))
        return;
    accept();
}

// Disabling the group leaves the guest tick and texts as they are, so ticking admin again brings
// them back unchanged.
void McModifyUserDlg::adminCheckBoxProc(int checkState) { guest.group->setEnabled(checkState == Qt::Checked); }

void McModifyUserDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void McModifyUserDlg::retranslateUi()
{
    setWindowTitle(tr("Modify User PassWord"));
    admin.group->setTitle(tr("admin"));
    guest.group->setTitle(tr("guest"));
    for (const UserGroup *g : {&admin, &guest}) {
        g->enabledBox->setText(tr("Enabled"));
        g->newLabel->setText(tr("New Password"));
        g->confirmLabel->setText(tr("Confirm Password"));
    }
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}
