/*
 * Puts the CLLI edits and a Modify button on one tab and turns a click into a single write. The
 * click reads the edits into clliCfg, sends that record and, on a zero result, signals the stack
 * and group ids held in it, so the page must have filled clliCfg for the group beforehand.
 */
#include "ruvss7brdsignalstackcicgroupmodifywidgetcllitabpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ss7/ss7entityeditor.h"

RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(
    QWidget *parent)
    : QWidget(parent), modifyButton_(new QPushButton(this))
{
    QGroupBox *box = form_.build(this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(modifyButton_);
    auto *column = new QVBoxLayout;
    column->addWidget(box);
    column->addLayout(buttonRow);
    column->addStretch();
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(column);
    outer->addStretch();
    connect(modifyButton_, &QPushButton::clicked, this,
            &RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::modifyBntProc);
    retranslateUi();
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::retranslateUi()
{
    form_.retranslate();
    modifyButton_->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    form_.read(&clliCfg);
    // Constructed before the send and alive until the slot returns, so it also covers the signal
    // and the slots connected to it directly.
    const Ss7PageHold hold(this);
    if (RuvSS7CicGroupClliForm::send(clliCfg) == 0)
        emit sendModifyClliSucceed(clliCfg.stackId, clliCfg.cicGrpId);
}
