/*
 * Shows 32 channel tick boxes and writes them to the clicked item through RuvSpanLoopbackWriter.
 * storeClickedBoard reads the item and sets read_ and shown_ from the result; a click on a box or
 * on either select button goes through chosen, which sets shown_ as well. Save is open while both
 * flags hold and an item is clicked, so updateSave has to follow every change to one of the three.
 */
#include "ruvspanbrdchannelselflinkringtabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "ruvspanloopbackwriter.h"
#include "telvord.h"

RuvSpanBrdChannelSelfLinkRingTabPage::RuvSpanBrdChannelSelfLinkRingTabPage(QWidget *parent) : QWidget(parent), RuvSpanItemHolder(this)
{
    auto *outer = new QVBoxLayout(this);
    box_ = new QGroupBox(this);
    auto *grid = new QGridLayout(box_);
    for (int c = 0; c < kChannels; ++c) {
        labels_[c] = new QLabel(box_);
        labels_[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes_[c] = new QCheckBox(box_);
        // Channels run down four blocks of eight rows, each block a label column and a box column:
        // channel 19 lands in row 3, columns 4 and 5.
        grid->addWidget(labels_[c], c % 8, 2 * (c / 8));
        grid->addWidget(boxes_[c], c % 8, 2 * (c / 8) + 1);
        // clicked, unlike toggled, is not emitted by setChecked, so filling the boxes from a read
        // does not pass for the operator's choice.
        connect(boxes_[c], &QCheckBox::clicked, this, &RuvSpanBrdChannelSelfLinkRingTabPage::chosen);
    }
    outer->addWidget(box_);
    auto *buttons = new QHBoxLayout;
    selectAllButton_ = new QPushButton(this);
    deselectAllButton_ = new QPushButton(this);
    saveButton_ = new QPushButton(this);
    buttons->addWidget(selectAllButton_);
    buttons->addWidget(deselectAllButton_);
    buttons->addWidget(saveButton_);
    outer->addLayout(buttons);
    connect(selectAllButton_, &QPushButton::clicked, this, &RuvSpanBrdChannelSelfLinkRingTabPage::selectAllProc);
    connect(deselectAllButton_, &QPushButton::clicked, this,
            &RuvSpanBrdChannelSelfLinkRingTabPage::cancelSelectAllProc);
    connect(saveButton_, &QPushButton::clicked, this, &RuvSpanBrdChannelSelfLinkRingTabPage::saveSettingProc);
    saveButton_->setEnabled(false);
    retranslateUi();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::updateSave() { saveButton_->setEnabled(read_ && shown_ && clicked_); }

void RuvSpanBrdChannelSelfLinkRingTabPage::chosen()
{
    shown_ = true;
    updateSave();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    QByteArray held;
    // The lambda reads one span and keeps its first 32 flags. The buffer starts zeroed, and the
    // return code goes back to the reader along with the bytes.
    const RuvSpanLoopbackWriter::Held state = RuvSpanLoopbackWriter::read(
        item,
        [](int n, int b, int s, QByteArray *channels) {
            uint8_t flags[OAM_MB_CHLB_SIZE] = {};
            const int rc = OAM_mb_getspanchlb(n, b, s, flags, static_cast<unsigned char>(log2FileFlag));
            *channels = QByteArray(reinterpret_cast<const char *>(flags), kChannels);
            return rc;
        },
        &held, reads_);
    // A result that is neither Unread nor Same leaves read_ true and shown_ false: the boxes stay
    // empty and Save stays shut until the operator chooses.
    read_ = state != RuvSpanLoopbackWriter::Held::Unread;
    shown_ = state == RuvSpanLoopbackWriter::Held::Same;
    for (int c = 0; c < kChannels; ++c)
        boxes_[c]->setChecked(shown_ && held.at(c) != 0);
    updateSave();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    // The base goes first, since the next line relies on clicked_ as the base leaves it.
    RuvSpanItemHolder::forgetItems(gone);
    // This can only take read_ away: without a clicked item an earlier read no longer counts, and
    // a new one has to come from storeClickedBoard.
    read_ = read_ && clicked_;
    updateSave();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::selectAllProc(bool)
{
    for (QCheckBox *box : boxes_)
        box->setChecked(true);
    // setChecked emits no clicked signal, so the choice has to be reported here.
    chosen();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::cancelSelectAllProc(bool)
{
    for (QCheckBox *box : boxes_)
        box->setChecked(false);
    // Clearing all boxes is a choice too: it opens Save for writing 32 zeros.
    chosen();
}

void RuvSpanBrdChannelSelfLinkRingTabPage::saveSettingProc(bool)
{
    // The slot is public and can be called while the button is disabled, so the flags are tested
    // again.
    if (!read_ || !shown_)
        return;
    uint8_t flags[kChannels];
    for (int c = 0; c < kChannels; ++c)
        flags[c] = boxes_[c]->isChecked() ? 1 : 0;
    // The save lambda writes the same 32 flags to whichever span it is called for, so a board's
    // spans end up alike. The texts that follow are the messages for one span set, one span
    // failed, a partly failed board and a fully set board.
    RuvSpanLoopbackWriter::save(
        clicked_, [&flags](int n, int b, int s) { return OAM_mb_setspanchlb(n, b, s, flags); },
        {[this](int s) {
             return tr("Info: successful setting") + QStringLiteral(" [No:%1] ").arg(s) + tr("span channel loopback !");
         },
         tr("Error: failed to set") + QLatin1Char(' ') + tr("span channel loopback !"),
         tr("Warning: not all span board channel loopback setting successful !"),
         tr("Info: successful setting span board channel loopback !")}, reads_);
}

void RuvSpanBrdChannelSelfLinkRingTabPage::retranslateUi()
{
    for (int c = 0; c < kChannels; ++c)
        labels_[c]->setText(tr("CH") + QString::number(c));
    selectAllButton_->setText(tr("Select all"));
    deselectAllButton_->setText(tr("Deselect all"));
    saveButton_->setText(tr("Save setting"));
}

void RuvSpanBrdChannelSelfLinkRingTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
