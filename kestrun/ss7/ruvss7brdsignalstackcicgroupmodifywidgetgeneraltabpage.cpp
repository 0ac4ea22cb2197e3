/*
 * Lets the operator edit one CIC group and write it back once the gate on Modify is open and a
 * warning box is confirmed. Choosing a node empties the board and span lists and refills the
 * boards only for the SS7 board's own node; choosing a board then refills the free spans. Both
 * slots do nothing until entityInfo.stackPage is set. nodeAccepted_ ties the node choice to the
 * gate, and each change of it must be followed by a gate update.
 */
#include "ruvss7brdsignalstackcicgroupmodifywidgetgeneraltabpage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ss7entityeditor.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"


RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(
    QWidget *parent)
    : QWidget(parent), modifyButton_(new QPushButton(this))
{
    // The id is shown but cannot be typed over: it names the group that the write goes to.
    auto *id = new QLineEdit(this);
    id->setReadOnly(true);
    form_.build(this, id);
    modifyButton_->setMaximumWidth(80);

    auto *right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(form_.spanBox());
    right->addWidget(modifyButton_);
    auto *columns = new QHBoxLayout;
    columns->addLayout(form_.grid());
    columns->addLayout(right);
    columns->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addStretch();

    // A starting list only: the board slot replaces it with the free spans or empties it.
    RuvSS7CicGroupForm::fillNumbers(form_.combo(RuvSS7CicGroupForm::kSpan), {0, 1, 2, 3, 4, 5, 6, 7});
    connect(modifyButton_, &QPushButton::clicked, this,
            &RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::modifyBntProc);
    retranslateUi();
    // modifyGate_ is null until this line, and acceptNode() and the node slot dereference it, so
    // neither may get that far earlier in the constructor.
    modifyGate_ = new RuvSetGate(modifyButton_, {}, this);
    for (RuvSS7CicGroupForm::Field f : {RuvSS7CicGroupForm::kUserPart, RuvSS7CicGroupForm::kTypeControl,
                                        RuvSS7CicGroupForm::kContCheck, RuvSS7CicGroupForm::kNode,
                                        RuvSS7CicGroupForm::kBoard, RuvSS7CicGroupForm::kSpan})
        modifyGate_->addBox(form_.combo(f));
    // The lambda reads nodeAccepted_ at the moment the gate asks, not a copy taken here.
    RuvNumberEdit::requireComplete(modifyGate_, form_.numberEdits(), [this] { return nodeAccepted_; });
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::retranslateUi()
{
    form_.retranslate();
    modifyButton_->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::baseCICProc(int)
{
    form_.showBaseCic(false);
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::boardNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage)
        return;
    if (text.isEmpty()) {
        form_.combo(RuvSS7CicGroupForm::kSpan)->clear();  // no board, no span: never board 0's
        return;
    }
    const auto used = RuvSS7CicGroupForm::usedSpans(entityInfo.stackPage,
                                                    static_cast<unsigned char>(RuvSS7CicGroupForm::number(text)));
    // The predicate turns no span away, so only the used list narrows the choice.
    form_.fillFreeSpans(used, [](unsigned char) { return true; });
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::ruvNodeNumberComboCurrentIndexChanged(const QString &text)
{
    if (!entityInfo.stackPage)
        return;
    const auto node = static_cast<unsigned char>(RuvSS7CicGroupForm::number(text));
    // Both lists are emptied before the node is judged, so a refused node cannot keep boards and
    // spans of the one shown before.
    form_.combo(RuvSS7CicGroupForm::kBoard)->clear();
    form_.combo(RuvSS7CicGroupForm::kSpan)->clear();
    // Empty text is tested on its own, so a cleared node list is refused whatever number it
    // converts to.
    nodeAccepted_ = !text.isEmpty() && node == entityInfo.ss7Brd.nodeNo;
    if (nodeAccepted_)
        RuvSS7CicGroupForm::fillNumbers(form_.combo(RuvSS7CicGroupForm::kBoard),
                                        RuvSS7CicGroupForm::trunkBoards(node, RuvConsoleWindow::devManager(devManager_)));
    modifyGate_->update();
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::acceptNode(bool accepted)
{
    nodeAccepted_ = accepted;
    modifyGate_->update();
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    if (!modifyGate_->open())
        return;  // a list shows nothing: nobody chose what would be written
    if (warningMsgBoxText(tr("Warning: confirm to set CIC group[%1.%2] ?")
                              .arg(QString::number(entityInfo.stackId), QString::number(entityInfo.cicGrpId))) !=
        QMessageBox::Ok)
        return;
    // Reads into a copy, so a form that fails to read or time slots that do not fit leave
    // entityInfo as it was.
    SS7_CICGRP_EDIT_INFO read = entityInfo;
    if (!form_.read(&read) || !RuvSS7CicGroupForm::timeSlotsFit(read))
        return;
    // From here e is entityInfo itself: write() works on the member, and the ids signalled at the
    // end come from it.
    SS7_CICGRP_EDIT_INFO &e = entityInfo;
    e = read;
    const QString stack = QString::number(e.stackId);
    const QString id = QString::number(e.cicGrpId);
    // Held to the load that filled the group's row and pane: a read made
    // since (a right-click, a status) renews nothing.
    const Ss7PageHold hold(RuvSS7BrdSignalStackCfgTabPage::pageOf(this) ? RuvSS7BrdSignalStackCfgTabPage::pageOf(this)
                                                                         : e.stackPage);
    if (!RuvSS7CicGroupForm::write(e, tr("Info: set CIC group[%1.%2] successful !").arg(stack, id)))
        return;
    emit sendModifySatckCicGroupSucceed(e.stackId, e.cicGrpId);
}
