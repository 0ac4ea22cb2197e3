/*
 * Holds the three location texts of a CIC group, turns them into an SS7_CICGRP_CLLI record and
 * writes that record through the driver library. build() must come first, since retranslate() and
 * read() use the labels and edits it creates.
 */
#include "ruvss7cicgroupclliform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7cicgroupform.h"
#include "widgets/ruvwritereport.h"

// The labels stay empty until retranslate() is called. Box and contents are owned through Qt's
// parent chain, starting at owner.
QGroupBox *RuvSS7CicGroupClliForm::build(QWidget *owner)
{
    auto *box = new QGroupBox(owner);
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < kTexts; ++i) {
        labels_[i] = new QLabel(box);
        edits_[i] = new QLineEdit(box);
        grid->addWidget(labels_[i], i, 0, Qt::AlignRight);
        grid->addWidget(edits_[i], i, 1);
    }
    return box;
}

void RuvSS7CicGroupClliForm::retranslate()
{
    labels_[kTrunkNumber]->setText(tr("Trunk Number"));
    labels_[kLocalClli]->setText(tr("Local CLLI"));
    labels_[kRemoteClli]->setText(tr("Remote CLLI"));
}

// Fills the three texts only; board, stack and group number are the caller's to set before set()
// or send().
void RuvSS7CicGroupClliForm::read(SS7_CICGRP_CLLI *cfg) const
{
    RuvSS7CicGroupForm::copyText(edits_[kTrunkNumber]->text(), cfg->trunkNumber, sizeof cfg->trunkNumber);
    RuvSS7CicGroupForm::copyText(edits_[kLocalClli]->text(), cfg->localClli, sizeof cfg->localClli);
    RuvSS7CicGroupForm::copyText(edits_[kRemoteClli]->text(), cfg->remoteClli, sizeof cfg->remoteClli);
}

int RuvSS7CicGroupClliForm::set(const SS7_CICGRP_CLLI &cfg)
{
    return OAM_ss7_setclli(cfg.ss7Brd.value(), cfg.stackId, cfg.cicGrpId, cfg.trunkNumber, cfg.localClli,
                           cfg.remoteClli);
}

// Does what set() does and also reports the outcome, success included.
int RuvSS7CicGroupClliForm::send(const SS7_CICGRP_CLLI &cfg)
{
    const QString stack = QString::number(cfg.stackId);
    const QString id = QString::number(cfg.cicGrpId);
    const int result = set(cfg);
    RuvWriteReport::tellOne(result,
                            tr("Error: set cic group[%1.%2] common language location identifier failure [%3]!").arg(stack, id),
                            tr("Info: set cic group[%1.%2] common language location identifier success !").arg(stack, id));
    return result;
}
