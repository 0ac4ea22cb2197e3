/*
 * A picture label that turns mouse input into signals and carries a menu whose entries act on the
 * node in nodeNo_. The role decides which input counts: a press for the arrows, a double click for
 * the mother board; the right-button menu comes with every role. Reset, Activate and Deactivate
 * differ only in a constant Confirmed record and share runConfirmed, which asks, calls and
 * reports. setNodeNo has to come before use, as the number is 255 until then.
 */
#include "ruv1000iconbutton.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include <telvord.h>

#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

// The texts are kept untranslated and go through tr() when shown, so they follow the language of
// the moment. call returns 0 for success.
struct Ruv1000IconButton::Confirmed {
    const char *question;
    int (*call)(unsigned char node);
    const char *failure;  // %1: the reason
    const char *success;
    bool registersReset;  // a reset shows as such in the node's windows
};

namespace {

const Ruv1000IconButton::Confirmed kReset = {
    QT_TRANSLATE_NOOP("Ruv1000IconButton",
                      "Warning: Reset this mother board, the connection with MC will be lost. On resetting, all daughter "
                      "board on it will be reset at the same time. Do you continue?"),
    [](unsigned char node) { return OAM_mb_resetcomponent(node, 0); },
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: reset mother board failure for [%1]!"),
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: reset mother board success!"),
    true,
};

const Ruv1000IconButton::Confirmed kActivate = {
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Warning: Confirm to this?"),
    [](unsigned char node) { return OAM_mc_activenode(node); },
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: activate mother board failure for [%1]!"),
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: activate mother board success!"),
    false,
};

const Ruv1000IconButton::Confirmed kDeactivate = {
    QT_TRANSLATE_NOOP("Ruv1000IconButton",
                      "Warning: Deactivate this mother board, the connection with MC will be lost. On doing this, all "
                      "daughter board on it will be deactivate at the same time. Do you continue?"),
    [](unsigned char node) { return OAM_mc_deactivenode(node); },
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: deactivate mother board failure for [%1]!"),
    QT_TRANSLATE_NOOP("Ruv1000IconButton", "Info: deactivate mother board success!"),
    false,
};

}  // namespace

Ruv1000IconButton::Ruv1000IconButton(QWidget *parent) : QLabel(parent)
{
    menu_ = new QMenu(this);
    // Runs before the menu appears, so the stamp is no newer than what the operator sees. A slot
    // called without the menu uses the stamp of the last opening, or of construction.
    connect(menu_, &QMenu::aboutToShow, this, [this] { shown_ = RuvFormReads::Stamp::now(); });
    propertyAction_ = new QAction(this);
    resetAction_ = new QAction(this);
    activateAction_ = new QAction(this);
    deactivateAction_ = new QAction(this);
    for (QAction *action : {propertyAction_, resetAction_, activateAction_, deactivateAction_})
        menu_->addAction(action);
    connect(propertyAction_, &QAction::triggered, this, &Ruv1000IconButton::propertyActionProc);
    connect(resetAction_, &QAction::triggered, this, &Ruv1000IconButton::resetActionProc);
    connect(activateAction_, &QAction::triggered, this, &Ruv1000IconButton::activateActionProc);
    connect(deactivateAction_, &QAction::triggered, this, &Ruv1000IconButton::deactivateActionProc);
    // Both stay shut until the creator reports the node's state.
    showNodeState(false, false);
    retranslateUi();
}

// Without the node's record (read false) neither Activate nor Deactivate is offered.
void Ruv1000IconButton::showNodeState(bool read, bool nodeActive)
{
    // At most one of the two is open: an active node, once read, offers Deactivate only.
    activateAction_->setEnabled(read && !nodeActive);
    deactivateAction_->setEnabled(read && nodeActive);
}

void Ruv1000IconButton::setRole(int role)
{
    role_ = role;
    // Only the arrows act on a plain press, so only they show the hand.
    if (role != RoleBackToMainBoard && role != RoleToExtendBoard)
        return;
    setMouseTracking(true);
    QCursor pointing = cursor();
    pointing.setShape(Qt::PointingHandCursor);
    setCursor(pointing);
}

void Ruv1000IconButton::retranslateUi()
{
    propertyAction_->setText(tr("&Property"));
    resetAction_->setText(tr("&Reset"));
    activateAction_->setText(tr("&Activate"));
    deactivateAction_->setText(tr("&Deactivate"));
}

void Ruv1000IconButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLabel::changeEvent(event);
}

void Ruv1000IconButton::mousePressEvent(QMouseEvent *event)
{
    if (role_ == RoleBackToMainBoard)
        emit executeRuv1000MotherBrdDialog();
    else if (role_ == RoleToExtendBoard)
        emit executeRuv1000ExtendBrdDialog();
    QLabel::mousePressEvent(event);
}

void Ruv1000IconButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (role_ == RoleMotherBoard)
        emit executeRuv1000MotherBrdCfgDialog(nodeNo_);
    // The base class passes a double click on to mousePressEvent, so an arrow sends its signal for
    // the second press as well.
    QWidget::mouseDoubleClickEvent(event);
}

void Ruv1000IconButton::mouseReleaseEvent(QMouseEvent *event)
{
    // popup() returns at once, so the release handler finishes while the menu is open.
    if (event->button() == Qt::RightButton)
        menu_->popup(QCursor::pos());
    QLabel::mouseReleaseEvent(event);
}

void Ruv1000IconButton::propertyActionProc(bool) { emit executeRuv1000MotherBrdCfgDialog(nodeNo_); }

void Ruv1000IconButton::resetActionProc(bool) { runConfirmed(kReset); }

// A shut entry does nothing, however it was triggered.
void Ruv1000IconButton::activateActionProc(bool)
{
    // A disabled QAction emits no triggered, but this public slot can also be called directly.
    if (activateAction_->isEnabled())
        runConfirmed(kActivate);
}

void Ruv1000IconButton::deactivateActionProc(bool)
{
    if (deactivateAction_->isEnabled())
        runConfirmed(kDeactivate);
}

void Ruv1000IconButton::runConfirmed(const Confirmed &action)
{
    // Stays in force to the end of the function, over the question, the call and the report.
    RuvWriteHold hold(shown_);
    if (warningMsgBoxText(tr(action.question)) != QMessageBox::Ok)
        return;
    // One copy, so the call and the registered reset name the same node. An answer other than Ok
    // has ended it above with nothing sent.
    const unsigned char node = nodeNo_;
    const int result = action.call(node);
    // Registered before the box, so the node's windows show the reset
    // while the operator reads it.
    if (result == 0 && action.registersReset)
        addResetMotherBoardInfo(node);
    RuvWriteReport::tellOne(result, tr(action.failure), tr(action.success));
}
