/*
 * Collects a new link's settings in a shared link form and writes them to the board, then
 * activates the link if asked. OK reads the form into entityInfo, checks that a borrowed link is
 * still unused, sets the link and reports both steps in one box; the dialog's result follows that
 * report. The other slots mostly pass list changes on to the form, which owns the record and the
 * fields that this dialog points to.
 */
#include "ruvss7brdsignalstacklinkaddwidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mcconfig/inputdialog.h"
#include "ruv.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ss7entityeditor.h"
#include "ss7/ss7stackmodel.h"
#include "widgets/ruvwritereport.h"

RuvSS7BrdSignalStackLinkAddWidget::RuvSS7BrdSignalStackLinkAddWidget(QWidget *parent)
    : RuvDialog(parent),
      form_(std::make_unique<RuvSS7LinkForm>(this, RuvSS7LinkForm::Variant::AddDialog)),
      showAllSpan_(new QCheckBox(this)),
      active_(new QCheckBox(this)),
      refresh_(new QCheckBox(this)),
      optionsLabel_(new QLabel(this)),
      cancel_(new QPushButton(this)),
      ok_(new QPushButton(this))
{
    prepareInputDialog(this);
    setupOkCancelButtons(ok_, cancel_);
    // Aliases into the form, valid only while form_ lives; the slots below read the record through
    // entityInfo.
    fieldWidgets = form_->fieldWidgets;
    entityInfo = form_->entityInfo;
    refresh_->setChecked(true);

    form_->rightColumn->addStretch();
    form_->rightColumn->addWidget(showAllSpan_);
    auto *options = new QHBoxLayout;
    options->addWidget(optionsLabel_);
    options->addWidget(active_);
    options->addWidget(refresh_);
    options->addStretch();
    options->addWidget(cancel_);
    options->addWidget(ok_);
    options->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form_->topRow);
    form_->secondRow->addStretch();
    layout->addLayout(form_->secondRow);
    layout->addLayout(options);

    form_->connectTo(this, ok_);
    connect(cancel_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkAddWidget::cancelBntProc);
    connect(ok_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkAddWidget::okBntProc);
    connect(showAllSpan_, &QCheckBox::stateChanged, this,
            &RuvSS7BrdSignalStackLinkAddWidget::showAllSpanStateChangedSlots);
    form_->linkTypeCombo->setSourceItems("RuvSS7LinkForm", RuvSS7LinkForm::linkTypeItems());
    changeLinkType(0);
    retranslateUi();
}

RuvSS7BrdSignalStackLinkAddWidget::~RuvSS7BrdSignalStackLinkAddWidget() = default;

void RuvSS7BrdSignalStackLinkAddWidget::retranslateUi()
{
    setWindowTitle(tr("Add Link"));
    form_->retranslate();
    showAllSpan_->setText(tr("Show All Span"));
    optionsLabel_->setText(tr("options"));
    active_->setText(tr("Active"));
    refresh_->setText(tr("Refresh"));
    cancel_->setText(tr("Cancel"));
    ok_->setText(tr("OK"));
}

void RuvSS7BrdSignalStackLinkAddWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSS7BrdSignalStackLinkAddWidget::cancelBntProc(bool) { reject(); }

void RuvSS7BrdSignalStackLinkAddWidget::okBntProc(bool)
{
    const int type = form_->linkType();
    // A form that cannot be read leaves the dialog open with its entries, whereas a borrowed link
    // already in use closes it as rejected.
    if (!form_->readInto(type))
        return;
    if (type == RuvSS7LinkForm::kHost && !form_->ss7LinkUnused(entityInfo->link)) {
        errorMsgBoxText(form_->borrowedText());
        reject();
        return;
    }
    // Taken after the checks and kept to the end of the slot, so it spans the set, the activation
    // and the box that reports them.
    const Ss7PageHold hold(this);
    const QString entity = RuvSS7BrdSignalStackTreeWidget::entityName(
        kSs7ItemLink, {entityInfo->stackId, entityInfo->linkSetId, entityInfo->link.LinkId});
    // The activation follows only a set that worked; one box tells both.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    // Holds the text of the first step that failed and stays empty while all goes well.
    QString failure;
    if (!report.attempt(ss7SetItem(entity), [&] {
            return OAM_ss7_setlink(form_->ss7Brd(), entityInfo->stackId, entityInfo->linkSetId, entityInfo->link);
        }))
        failure = form_->withEntity(tr("Error: add link[%1.%2.%3] failure [%4]!"), errorText(OAM_sr_lasterr()));
    // Read once, so the activation and the success text below follow the same choice.
    const bool activate = active_->isChecked();
    // After a failed set, failure is already filled, and the isEmpty() test keeps the set's error
    // from being replaced by one about an activation that did not run.
    if (activate && !report.attempt(ss7ActivateItem(entity), [&] {
            return OAM_ss7_activeentity(form_->ss7Brd(), SS7_ENTITY_LINK,
                                        Ss7Entity(entityInfo->stackId, entityInfo->linkSetId, entityInfo->link.LinkId));
        }) && failure.isEmpty())
        failure = form_->withEntity(tr("Error: active LinkSet[%1.%2.%3] failure [%4]!"), errorText(OAM_sr_lasterr()));
    const QString success = activate ? form_->withEntity(tr("Info: set and active LinkSet[%1.%2.%3] successful !"))
                                     : form_->withEntity(tr("Info: add link[%1.%2.%3] successful !"));
    // The dialog closes either way; the caller learns from accept or reject whether the report was
    // a success.
    if (report.tell(success, failure))
        accept();
    else
        reject();
}

// Passes true every time; the link pane's version of this slot can also pass false.
void RuvSS7BrdSignalStackLinkAddWidget::changeLinkType(int flg) { form_->changeLinkType(flg, true); }

void RuvSS7BrdSignalStackLinkAddWidget::RuvNodeChangeProc(QString str)
{
    // The form takes the new node first, so slots connected to the signal find it up to date. Host
    // links send no signal.
    form_->nodeChanged(str);
    if (form_->linkType() != RuvSS7LinkForm::kHost)
        emit isChangeChannelSig();
}

void RuvSS7BrdSignalStackLinkAddWidget::ss7brdChangeProc(QString str) { form_->ss7BoardChanged(str); }

void RuvSS7BrdSignalStackLinkAddWidget::updateSpanBrdNo(int nodeno) { form_->updateSpanBrdNo(nodeno); }

void RuvSS7BrdSignalStackLinkAddWidget::updateSS7BrdNo(int nodeno) { form_->updateSS7BrdNo(nodeno); }

void RuvSS7BrdSignalStackLinkAddWidget::updateSS7LinkId(int nodeno, int brdno) { form_->updateSS7LinkId(nodeno, brdno); }

void RuvSS7BrdSignalStackLinkAddWidget::changeErrorTypeComboProc(int flg)
{
    // The retransmit group belongs to entry 1 alone; any other index, -1 included, hides it.
    form_->retransmitGroup->setVisible(flg == 1);
}

void RuvSS7BrdSignalStackLinkAddWidget::changeChannelProc(int) { emit isChangeChannelSig(); }

void RuvSS7BrdSignalStackLinkAddWidget::showAllSpanStateChangedSlots(int)
{
    // The flag must reach the form before the node change is run again; in the other order the
    // form would handle the node with the old setting. The node itself stays the same.
    form_->showAllSpan = showAllSpan_->isChecked();
    RuvNodeChangeProc(QString::number(form_->nodeNumber()));
}
