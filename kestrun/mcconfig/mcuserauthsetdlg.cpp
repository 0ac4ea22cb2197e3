/*
 * Asks for one of two user names and a password and hands both to the caller unjudged. The caller
 * runs exec and, when it returns 1, reads userName and password. Between those calls the typed
 * text stays in the edit; password empties it, so a second call returns an empty string.
 */
#include "mcconfig/mcuserauthsetdlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mcconfig/inputdialog.h"

McUserAuthSetDlg::McUserAuthSetDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    // The login goes on across a link loss (the link-up handling decides).
    keepOpenOnCloseAll();

    userGroup = new QGroupBox(this);
    userNameLabel = new QLabel(this);
    userNameCombo = new QComboBox(this);
    userNameCombo->setObjectName(QStringLiteral("userNameCombo"));
    userNameCombo->addItem(tr("admin"));
    userNameCombo->addItem(tr("guest"));
    passwordLabel = new QLabel(this);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    okBtn = new QPushButton(this);
    cancelBtn = new QPushButton(this);

    auto *userRow = new QHBoxLayout(userGroup);
    userRow->addWidget(userNameLabel);
    userRow->addWidget(userNameCombo);
    userRow->addWidget(passwordLabel);
    userRow->addWidget(passwordEdit);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelBtn);
    buttonRow->addWidget(okBtn);

    auto *column = new QVBoxLayout(this);
    column->addWidget(userGroup);
    column->addLayout(buttonRow);

    setupOkCancelButtons(okBtn, cancelBtn);
    connect(okBtn, &QPushButton::pressed, this, &McUserAuthSetDlg::okBtnProc);
    connect(cancelBtn, &QPushButton::pressed, this, &McUserAuthSetDlg::reject);

    retranslateUi();
}

QString McUserAuthSetDlg::userName()
{
    // Takes the text the combo shows at the time of the call, not a value stored when OK was
    // pressed.
    lastUserName = userNameCombo->currentText();
    return lastUserName;
}

QString McUserAuthSetDlg::password()
{
    // Handed over once: the edit keeps nothing for a later opening.
    const QString typed = passwordEdit->text();
    // QString shares its data until one side changes, so typed keeps the characters after the edit
    // is cleared.
    forgetPasswords({passwordEdit});
    return typed;
}

int McUserAuthSetDlg::exec()
{
    // Covers an earlier accepted run whose password the caller never fetched.
    forgetPasswords({passwordEdit});
    // Closing the window counts as a rejection, so it gives 0 just as Cancel does.
    const int accepted = QDialog::exec() == QDialog::Accepted ? 1 : 0;
    // Declined: nothing typed stays behind.
    if (accepted != 1)
        forgetPasswords({passwordEdit});
    return accepted;
}

void McUserAuthSetDlg::okBtnProc() { accept(); }

void McUserAuthSetDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void McUserAuthSetDlg::retranslateUi()
{
    setWindowTitle(tr("User Login"));
    userGroup->setTitle(tr("User"));
    userNameLabel->setText(tr("User Name"));
    passwordLabel->setText(tr("Password"));
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}
