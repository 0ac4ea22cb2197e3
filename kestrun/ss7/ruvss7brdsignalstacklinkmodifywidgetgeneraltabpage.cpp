/*
 * Shows an existing link in a scrolling form and writes the edited settings back after a warning
 * box. Modify reads the form into entityInfo, checks a newly borrowed link for other users, sets
 * the link and signals its ids. The remaining slots hand changes of type, node and board to the
 * form, which owns the fields and the record. Unlike the add dialog, this tab does not activate
 * anything.
 */
#include "ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ruv.h"
#include "ss7/ss7entityeditor.h"
#include "widgets/ruvwritereport.h"

RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(QWidget *parent)
    : QWidget(parent),
      form_(std::make_unique<RuvSS7LinkForm>(this, RuvSS7LinkForm::Variant::Pane)),
      modifyButton_(new QPushButton(this))
{
    // Both point into the form, so they are valid only as long as form_ is.
    fieldWidgets = form_->fieldWidgets;
    entityInfo = form_->entityInfo;
    modifyButton_->setMaximumWidth(80);

    // The form scrolls rather than squeezing its rows below their height.
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addLayout(form_->topRow);
    form_->secondRow->addStretch();
    layout->addLayout(form_->secondRow);
    layout->addStretch();
    // The button goes into the scrolled content with the form, so on a low pane it can scroll out
    // of view too.
    layout->addWidget(modifyButton_, 0, Qt::AlignBottom);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the pane; without it the content would keep its own size and the
    // stretches would have no room to fill.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto *page = new QVBoxLayout(this);
    // The scroll area then reaches the tab's edges instead of sitting inside a second margin.
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    form_->connectTo(this, modifyButton_);
    connect(modifyButton_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::modifyBntProc);
    form_->linkTypeCombo->setSourceItems("RuvSS7LinkForm", RuvSS7LinkForm::linkTypeItems());
    retranslateUi();
}

RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::~RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage() = default;

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::retranslateUi()
{
    form_->retranslate();
    modifyButton_->setText(tr("Modify"));
}

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::modifyBntProc(bool)
{
    if (!isEnabled())
        return;  // its pane shows no entity read
    // Asked before anything is read, so a refusal leaves entityInfo untouched.
    if (warningMsgBoxText(form_->withEntity(tr("Warning: confirm to set link[%1.%2.%3] ?"))) != QMessageBox::Ok)
        return;
    // Held to the page's load that filled the pane: the in-use scan below renews nothing.
    const Ss7PageHold hold(this);
    const int type = form_->linkType();
    if (type == RuvSS7LinkForm::kHost) {
        // The in-use scan would find the link itself when its borrow is unchanged.
        const bool unchanged = form_->borrowedLinkUnchanged();
        // Has to follow the comparison above, which needs the record as it was before the form's
        // values go in.
        if (!form_->readInto(type))
            return;
        // An unchanged borrow skips the scan and goes straight to the write; a changed one must be
        // unused. On a refusal the pane stays as edited, so another link can be picked.
        if (!unchanged && !form_->ss7LinkUnused(entityInfo->link)) {
            errorMsgBoxText(form_->borrowedText());
            return;
        }
    } else {
        form_->readInto(type);
    }
    // The report box comes first, and only a successful set goes on to the signal.
    if (!RuvWriteReport::tellOne(
            OAM_ss7_setlink(form_->ss7Brd(), entityInfo->stackId, entityInfo->linkSetId, entityInfo->link),
            form_->withEntity(tr("Error: set link[%1.%2.%3] failure [%4]!")),
            form_->withEntity(tr("Info: set link[%1.%2.%3] successful !"))))
        return;
    // The ids come from the record just written, not from the page's current selection.
    emit sendModifyLinkSucceed(entityInfo->stackId, entityInfo->linkSetId, entityInfo->link.LinkId);
}

// The form's flag has the opposite sense: isFirst = true reaches it as false.
void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::changeLinkType(int flg, bool isFirst)
{
    form_->changeLinkType(flg, !isFirst);
}

// The one-argument form counts as a later change, so the form gets true, as it does from the add
// dialog.
void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::changeLinkType(int flg) { changeLinkType(flg, false); }

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::RuvNodeChangeProc(QString str) { form_->nodeChanged(str); }

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::ss7brdChangeProc(QString str) { form_->ss7BoardChanged(str); }

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::updateSpanBrdNo(int nodeno) { form_->updateSpanBrdNo(nodeno); }

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::updateSS7BrdNo(int nodeno) { form_->updateSS7BrdNo(nodeno); }

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::updateSS7LinkId(int nodeno, int brdno)
{
    form_->updateSS7LinkId(nodeno, brdno);
}

void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::changeErrorTypeComboProc(int flg)
{
    // Index 1 shows the retransmit group; every other index hides it.
    form_->retransmitGroup->setVisible(flg == 1);
}

// The only place in this tab that emits the signal: a node change here goes to the form and no
// further.
void RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::changeChannelProc() { emit isChangeChannelSig(); }
