/*
 * Shows the mixing parameters of the clicked board and writes them back as one record.
 * storeClickedBoard reads the record into the type combo and the eight slot fields, or blanks them
 * when the read fails. settingProc builds a new record from the same widgets. In between, setGate_
 * keeps the button shut unless read_ and clicked_ hold and the fields are complete, so settingProc
 * uses clicked_ without a test of its own.
 */
#include "ruvspanbrdmixturevoicecfgtabpage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kTrunkBoardType = BRD_TYPE_TRUNK;

// The position is the code stored in MixType, so the order must not change, and kMixTypeCount has
// to match the length. The macro only marks the texts; they are looked up under the context name
// given to setSourceItems, which must be the same.
const char *const kMixTypes[] = {
    QT_TRANSLATE_NOOP("RuvSpanBrdMixtureVoiceCfgTabPage", "No mix"),
    QT_TRANSLATE_NOOP("RuvSpanBrdMixtureVoiceCfgTabPage", "Mix for record"),
    QT_TRANSLATE_NOOP("RuvSpanBrdMixtureVoiceCfgTabPage", "Mix for play"),
    QT_TRANSLATE_NOOP("RuvSpanBrdMixtureVoiceCfgTabPage", "Mix for record/play"),
    QT_TRANSLATE_NOOP("RuvSpanBrdMixtureVoiceCfgTabPage", "Mix for HilmpRec"),
};
constexpr int kMixTypeCount = 5;

}  // namespace

RuvSpanBrdMixtureVoiceCfgTabPage::RuvSpanBrdMixtureVoiceCfgTabPage(QWidget *parent) : QWidget(parent), RuvSpanItemHolder(this)
{
    auto *outer = new QVBoxLayout(this);
    auto *typeRow = new QHBoxLayout;
    typeLabel_ = new QLabel(this);
    typeLabel_->setMinimumWidth(125);
    combo_ = new RuvCodeCombo(this);
    combo_->setMinimumWidth(150);
    // Translated again by the list itself: a language change keeps the type.
    QVector<RuvCodeCombo::SourceItem> types;
    for (int code = 0; code < kMixTypeCount; ++code)
        types.push_back({code, kMixTypes[code]});
    combo_->setSourceItems("RuvSpanBrdMixtureVoiceCfgTabPage", types);
    combo_->selectNone();  // nothing read yet
    typeRow->addWidget(typeLabel_);
    typeRow->addWidget(combo_);
    typeRow->addStretch();
    outer->addLayout(typeRow);
    slotsLabel_ = new QLabel(this);
    // At least 125 wide, and as wide as its text in either language.
    slotsLabel_->setMinimumWidth(125);
    outer->addWidget(slotsLabel_);
    auto *editRow = new QHBoxLayout;
    for (QLineEdit *&edit : edits_) {
        edit = new QLineEdit(this);
        RuvNumberEdit::limit(edit, 0, 255);  // one byte each
        editRow->addWidget(edit);
    }
    outer->addLayout(editRow);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    setButton_ = new QPushButton(this);
    setButton_->setMaximumWidth(60);
    buttonRow->addWidget(setButton_);
    outer->addLayout(buttonRow);
    outer->addStretch();
    connect(setButton_, &QPushButton::clicked, this, &RuvSpanBrdMixtureVoiceCfgTabPage::settingProc);
    setGate_ = new RuvSetGate(setButton_, {combo_}, this);
    // Copies the edit pointers, so the edits must exist by now. The condition is a lambda and
    // looks at read_ and clicked_ at the time it is called.
    RuvNumberEdit::requireComplete(setGate_, QVector<QLineEdit *>(edits_.begin(), edits_.end()),
                                   [this] { return read_ && clicked_; });
    retranslateUi();
}

// A null item skips the read, which leaves read_ false and blanks the form.
void RuvSpanBrdMixtureVoiceCfgTabPage::storeClickedBoard(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    read_ = false;
    if (item) {
        record_ = MIX_PARAM{};
        read_ = reads_.fill([&] {
            return OAM_com_getmixparm(item->info->board.nodeNo, item->info->board.brdNo, kTrunkBoardType, &record_,
                                      static_cast<unsigned char>(log2FileFlag), 0, 0) == 0;
        });
    }
    // Nothing of the board shown before stays; a type no item stands for
    // shows nothing.
    if (read_)
        combo_->selectCode(record_.MixType);
    else
        combo_->selectNone();
    for (int i = 0; i < 8; ++i)
        edits_[i]->setText(read_ ? QString::number(record_.UnmixTS[i]) : QString());
    setGate_->update();
}

void RuvSpanBrdMixtureVoiceCfgTabPage::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    RuvSpanItemHolder::forgetItems(gone);
    // The clicked item may be among those gone, so the gate has to judge clicked_ again.
    setGate_->update();
}

void RuvSpanBrdMixtureVoiceCfgTabPage::settingProc(bool)
{
    // The slot is public and can run without the button, so the gate is tested here as well.
    if (!setGate_->open())
        return;
    // Starts from zero and not from what was read, so the type and the eight slots below are all
    // that the form puts in.
    record_ = MIX_PARAM{};
    record_.MixType = static_cast<uint8_t>(combo_->codeOr(0));
    for (int i = 0; i < 8; ++i)
        record_.UnmixTS[i] = static_cast<uint8_t>(RuvNumberEdit::value(edits_[i]).value_or(0));
    // Taken before the write and held until the function returns.
    const RuvWriteHold hold(reads_);
    RuvWriteReport::tellOne(OAM_com_setmixparm(clicked_->info->board.nodeNo, clicked_->info->board.brdNo,
                                               kTrunkBoardType, &record_, 0, 0),
                            tr("Error: failed seeting span borad mixture voice function [%1]!"),
                            tr("Info: successful seeting span borad mixture voice function !"));
}

void RuvSpanBrdMixtureVoiceCfgTabPage::retranslateUi()
{
    typeLabel_->setText(tr("Mix type"));
    slotsLabel_->setText(tr("Not Mix Span Slottime:"));
    setButton_->setText(tr("Set"));
}

void RuvSpanBrdMixtureVoiceCfgTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
