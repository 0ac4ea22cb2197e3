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

RuvSpanBrdRelaySelfLinkRingTabPage::RuvSpanBrdRelaySelfLinkRingTabPage(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    box_ = new QGroupBox(this);
    box_->setMinimumHeight(100);
    auto *grid = new QGridLayout(box_);
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(box_);
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes_[i] = new QCheckBox(box_);
        grid->addWidget(labels_[i], i / 2, 2 * (i % 2));
        grid->addWidget(boxes_[i], i / 2, 2 * (i % 2) + 1);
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

void RuvSpanBrdRelaySelfLinkRingTabPage::storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    SPAN_LOOPBACK state{};
    read_ = RuvSpanLoopbackWriter::read(item, [&state](int n, int b, int s) {
        return OAM_mb_getspanlb(n, b, s, &state, static_cast<unsigned char>(log2FileFlag));
    });
    if (item && item->isSpan) {
        const uint8_t modes[4] = {state.FLB, state.PLB, state.RLB, state.LLB};
        for (int i = 0; i < 4; ++i)
            boxes_[i]->setChecked(read_ && modes[i] != 0);
    }
    saveButton_->setEnabled(read_);
}

void RuvSpanBrdRelaySelfLinkRingTabPage::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    RuvSpanItemHolder::forgetItems(gone);
    read_ = read_ && clicked_;
    saveButton_->setEnabled(read_);
}

void RuvSpanBrdRelaySelfLinkRingTabPage::saveSettingProc(bool)
{
    if (!read_)
        return;
    // Only the first ticked mode goes out; none ticked clears the loop back.
    uint8_t modes[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (boxes_[i]->isChecked()) {
            modes[i] = 1;
            break;
        }
    }
    const SPAN_LOOPBACK value{modes[0], modes[1], modes[2], modes[3]};
    RuvSpanLoopbackWriter::save(
        clicked_, [&value](int n, int b, int s) { return OAM_mb_setspanlb(n, b, s, value); },
        {[this](int s, const QString &reason) {
             return tr("Error: failed to setting span loopback") + QStringLiteral("[No:%1] [%2]!").arg(s).arg(reason);
         },
         [this](int s) { return tr("Info: successful setting span loop back ") + QStringLiteral("[No:%1] !").arg(s); },
         tr("Warning: span board not all span loopback setting successful!"),
         tr("Info: Set span board loop back successful !")});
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
