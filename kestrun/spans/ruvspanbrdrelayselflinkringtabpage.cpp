/*
 * Shows the loop-back mode of a clicked span or board as four check boxes and writes the ticked
 * one back. storeClickedBoard reads through RuvSpanLoopbackWriter, and saveSettingProc passes the
 * boxes to the same helper. read_ says that the state was read, shown_ that the boxes stand for a
 * state or a choice; the Save button needs both and a clicked item. Box i stands for the i-th
 * member of SPAN_LOOPBACK in both directions, so labels, boxes and record share one order.
 */
#include "ruvspanbrdrelayselflinkringtabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "ruvspanloopbackwriter.h"
#include "telvord.h"

RuvSpanBrdRelaySelfLinkRingTabPage::RuvSpanBrdRelaySelfLinkRingTabPage(QWidget *parent) : QWidget(parent), RuvSpanItemHolder(this)
{
    auto *outer = new QVBoxLayout(this);
    box_ = new QGroupBox(this);
    box_->setMinimumHeight(100);
    auto *grid = new QGridLayout(box_);
    for (int i = 0; i < kModes; ++i) {
        labels_[i] = new QLabel(box_);
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes_[i] = new QCheckBox(box_);
        // Two modes to a grid row, each a label and a box: i = 3 lands in row 1, columns 2 and 3.
        grid->addWidget(labels_[i], i / 2, 2 * (i % 2));
        grid->addWidget(boxes_[i], i / 2, 2 * (i % 2) + 1);
        // toggled also fires for setChecked. Only ticking acts on it, so the boxes cleared by
        // keepOneMode do not call it again.
        connect(boxes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                keepOneMode(i);
        });
        // The operator's choice, whatever the spans held.
        connect(boxes_[i], &QCheckBox::clicked, this, [this] {
            // clicked comes from the operator and not from setChecked, so filling the boxes in
            // storeClickedBoard does not count as a choice.
            shown_ = true;
            updateSave();
        });
    }
    outer->addWidget(box_);
    saveButton_ = new QPushButton(this);
    saveButton_->setMaximumWidth(80);
    outer->addWidget(saveButton_);
    outer->addStretch();
    connect(saveButton_, &QPushButton::clicked, this, &RuvSpanBrdRelaySelfLinkRingTabPage::saveSettingProc);
    saveButton_->setEnabled(false);
    retranslateUi();
}

void RuvSpanBrdRelaySelfLinkRingTabPage::keepOneMode(int ticked)
{
    for (int i = 0; i < kModes; ++i)
        if (i != ticked)
            boxes_[i]->setChecked(false);
}

void RuvSpanBrdRelaySelfLinkRingTabPage::updateSave() { saveButton_->setEnabled(read_ && shown_ && clicked_); }

void RuvSpanBrdRelaySelfLinkRingTabPage::storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    QByteArray held;
    const RuvSpanLoopbackWriter::Held state = RuvSpanLoopbackWriter::read(
        item,
        [](int n, int b, int s, QByteArray *modes) {
            SPAN_LOOPBACK value{};
            const int rc = OAM_mb_getspanlb(n, b, s, &value, static_cast<unsigned char>(log2FileFlag));
            *modes = QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
            return rc;
        },
        &held, reads_);
    read_ = state != RuvSpanLoopbackWriter::Held::Unread;
    // One mode at most can be shown as it is written; anything else waits
    // for the operator's choice.
    const int modes = held.size() == kModes ? static_cast<int>(kModes - held.count('\0')) : kModes + 1;
    // Bytes 0, 1, 0, 0 hold three zeros and count as one mode, which can be shown; 0, 1, 1, 0
    // count as two and leave the boxes empty. A length other than four counts as five and fails
    // too.
    shown_ = state == RuvSpanLoopbackWriter::Held::Same && modes <= 1;
    // shown_ is tested first because held may be too short for at(i).
    for (int i = 0; i < kModes; ++i)
        boxes_[i]->setChecked(shown_ && held.at(i) != 0);
    updateSave();
}

void RuvSpanBrdRelaySelfLinkRingTabPage::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    RuvSpanItemHolder::forgetItems(gone);
    // Comes after the base class has run, so that read_ falls when clicked_ is gone.
    read_ = read_ && clicked_;
    updateSave();
}

void RuvSpanBrdRelaySelfLinkRingTabPage::saveSettingProc(bool)
{
    if (!read_ || !shown_)
        return;
    // The boxes hold one mode at most; none clears the loop back.
    uint8_t modes[kModes] = {0, 0, 0, 0};
    for (int i = 0; i < kModes; ++i)
        modes[i] = boxes_[i]->isChecked() ? 1 : 0;
    const SPAN_LOOPBACK value{modes[0], modes[1], modes[2], modes[3]};
    // The write lambda refers to the local value, so it must not be kept after this call.
    RuvSpanLoopbackWriter::save(
        clicked_, [&value](int n, int b, int s) { return OAM_mb_setspanlb(n, b, s, value); },
        {[this](int s) { return tr("Info: successful setting span loop back ") + QStringLiteral("[No:%1] !").arg(s); },
         tr("Error: failed to setting span loopback"), tr("Warning: span board not all span loopback setting successful!"),
         tr("Info: Set span board loop back successful !")}, reads_);
}

void RuvSpanBrdRelaySelfLinkRingTabPage::retranslateUi()
{
    labels_[0]->setText(tr("FLB"));
    labels_[1]->setText(tr("PLB"));
    labels_[2]->setText(tr("RLB"));
    labels_[3]->setText(tr("LLB"));
    saveButton_->setText(tr("Save stting"));
}

void RuvSpanBrdRelaySelfLinkRingTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
