/*
 * Shows the line settings of a clicked span as eight combo boxes and writes them back to a whole
 * selection. A click lands in spanBoardConfigureInfo, which reads a span's record and has
 * loadRecord turn its codes into combo indexes, or opens an empty form for a board. Saving runs
 * the other way: formToRecord builds one record from the indexes, and that record goes to each
 * span of the selection. Item lists depend on the mode, so a row must be filled before its index
 * is set. saveOpen decides from formRead_, selection_ and unread_ whether saving is allowed.
 */
#include "ruvspanbrdconfiguretabpage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "ruv.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

constexpr int kSpansPerBoard = 8;
constexpr int kChannels = 24;
// Stands in the record for no through channel. loadRecord turns it, like any number outside 1 to
// 24, into index 0, "NON".
constexpr int kNoChannel = 255;

// Row defaults (combo index) of the E1, T1 and J1 sets; -1 leaves the row
// without a current item.
constexpr int kDefaults[3][RuvSpanBrdConfigureTabPage::kRows] = {
    {1, 2, 1, 1, 1, -1, 0, 10},
    {2, 2, 1, 2, 1, 1, 24, 10},
    {3, 2, 1, 2, 1, 1, 24, -1},
};

bool isT1Like(int mode) { return mode == RuvSpanBrdConfigureTabPage::T1Mode || mode == RuvSpanBrdConfigureTabPage::J1Mode; }

}  // namespace

RuvSpanBrdConfigureTabPage::RuvSpanBrdConfigureTabPage(QWidget *parent) : QWidget(parent), RuvSpanItemHolder(this)
{
    auto *outer = new QVBoxLayout(this);
    box_ = new QGroupBox(this);
    auto *grid = new QGridLayout(box_);
    for (int r = 0; r < kRows; ++r) {
        labels_[r] = new QLabel(box_);
        combos_[r] = new QComboBox(box_);
        grid->addWidget(labels_[r], r, 0);
        grid->addWidget(combos_[r], r, 1);
    }
    outer->addWidget(box_);
    auto *buttons = new QHBoxLayout;
    defaultE1_ = new QPushButton(this);
    defaultT1_ = new QPushButton(this);
    defaultJ1_ = new QPushButton(this);
    saveButton_ = new QPushButton(this);
    for (QPushButton *b : {defaultE1_, defaultT1_, defaultJ1_, saveButton_})
        buttons->addWidget(b);
    outer->addLayout(buttons);

    connect(defaultE1_, &QPushButton::clicked, this, &RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultE1);
    connect(defaultT1_, &QPushButton::clicked, this, &RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultT1);
    connect(defaultJ1_, &QPushButton::clicked, this, &RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultJ1);
    connect(saveButton_, &QPushButton::clicked, this, &RuvSpanBrdConfigureTabPage::saveSpanBoardConfigureSetting);
    // activated comes only from the operator's own pick, not from setCurrentIndex, so code that
    // sets the type row has to update mode_ and the lists itself.
    connect(combos_[TypeRow], QOverload<int>::of(&QComboBox::activated), this,
            &RuvSpanBrdConfigureTabPage::spanModeComboActivatedSlot);
    updateButtons();
    retranslateUi();
}

// Asked both when the button is enabled and again at the start of a save, so a state that changed
// in between still stops the write. One unfit entry closes Save for the whole selection.
bool RuvSpanBrdConfigureTabPage::saveOpen() const
{
    // Nothing selected (the spans chosen went with their board): nothing to write.
    if (!formRead_ || selection_.isEmpty())
        return false;
    // A span whose state was not read is not written (it may be busy).
    for (const QTreeWidgetItem *entry : selection_) {
        if (unread_.contains(entry))
            return false;
        const auto *item = dynamic_cast<const RuvSpanChannelTreeWidgetItem *>(entry);
        if (!item || !item->statesRead(kSpansPerBoard))
            return false;
    }
    return true;
}

void RuvSpanBrdConfigureTabPage::updateButtons()
{
    saveButton_->setEnabled(saveOpen());
    for (QPushButton *preset : {defaultE1_, defaultT1_, defaultJ1_})
        preset->setEnabled(formRead_);
}

// The mode slot empties the rows below the type, while the type row keeps its items and only loses
// its selection.
void RuvSpanBrdConfigureTabPage::showNothing()
{
    spanModeComboActivatedSlot(NoMode);
    combos_[TypeRow]->setCurrentIndex(-1);
    mode_ = NoMode;
}

// Bits are shifted in from the left with no shift after the last character, so a short text ends
// up right-aligned. "1010" goes 1, 2, 5, 10 and gives 0x0A; an empty text gives 0.
uint8_t RuvSpanBrdConfigureTabPage::packCasBits(const QString &text)
{
    unsigned value = 0;
    const int n = qMin(text.size(), 8);
    for (int i = 0; i < n; ++i) {
        value |= text[i] != QLatin1Char('0') ? 1u : 0u;
        if (i + 1 < n)
            value <<= 1;
    }
    return static_cast<uint8_t>(value);
}

// Padding to eight digits first keeps the leading zeros: 3 becomes 00000011 and then 0011.
QString RuvSpanBrdConfigureTabPage::unpackCasBits(uint8_t value)
{
    return QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0')).right(4);
}

// Items of a row for a mode (1 E1, 2 T1, 3 J1), in combo order; the code
// of an item is its index less one except in the channel and CAS rows.
QStringList RuvSpanBrdConfigureTabPage::rowItems(int row, int mode) const
{
    const QString select = tr("==Select==");
    const bool t1 = isT1Like(mode);
    switch (row) {
    case TypeRow:
        return {select, tr("E1"), tr("T1"), tr("J1")};
    case CodingRow:
        return {select, tr("AMI"), t1 ? tr("B8ZS") : tr("HDB3")};
    case SignallingRow:
        return {select, tr("Clear Channel"), tr("CAS"), tr("Monitor Mode")};
    case CheckingRow:
        if (t1)
            return {select, tr("D4"), tr("ESF")};
        return {select, tr("NO"), tr("CRC4"), tr("FEBE"), tr("BOTH")};
    case LineRow:
        if (t1)
            return {select,
                    tr("DSX-1 CSU(000～C133 ft)"),
                    tr("DSX-1 CSU(134～C266 ft)"),
                    tr("DSX-1 CSU(267～C399 ft)"),
                    tr("DSX-1 CSU(400～C533 ft)"),
                    tr("DSX-1 CSU(534~C655 ft)"),
                    tr("0 db CSU short haul"),
                    tr("-7.5 db CSU long haul"),
                    tr("-15 db CSU long haul"),
                    tr("-22.5 db CSU long haul")};
        return {select, tr("75 Ohm"), tr("120 Ohm")};
    case LawRow:
        if (t1)
            return {select, tr("u_law --> a_law"), tr("transparence")};
        return {};
    case ChannelRow: {
        // "NON" takes index 0, so channel c sits at index c and the record's number serves as an
        // index without an offset.
        QStringList items{tr("NON")};
        if (t1)
            for (int c = 1; c <= kChannels; ++c)
                items << QString::number(c);
        return items;
    }
    case CasRow: {
        if (mode == J1Mode)
            return {};
        // "==Select==" takes index 0, so the item at index v is v as four bits, such as 1010 at
        // index 10. The value 0 has no item.
        QStringList items{select};
        for (uint8_t v = 1; v <= 15; ++v)
            items << unpackCasBits(v);
        return items;
    }
    default:
        return {};
    }
}

void RuvSpanBrdConfigureTabPage::fillRows(int mode)
{
    for (int r = CodingRow; r < kRows; ++r) {
        combos_[r]->clear();
        combos_[r]->addItems(rowItems(r, mode));
    }
    const bool t1 = isT1Like(mode);
    for (int r : {LawRow, ChannelRow}) {
        labels_[r]->setEnabled(t1);
        combos_[r]->setEnabled(t1);
    }
}

// Picking the type already shown returns at once and keeps the choices made in the other rows; a
// real change refills or empties them. An index outside 0 to 3 changes only mode_ and the labels.
void RuvSpanBrdConfigureTabPage::spanModeComboActivatedSlot(int index)
{
    if (index == mode_)
        return;
    mode_ = index;
    if (index == NoMode) {
        for (int r = CodingRow; r < kRows; ++r)
            combos_[r]->clear();
    } else if (index >= E1Mode && index <= J1Mode) {
        fillRows(index);
    }
    retranslateUi();
}

// mode must be 1 to 3, since mode - 1 picks the set in kDefaults. The lists are filled before the
// indexes are set because clearing a combo drops its index. For E1 the CAS default of 10 shows
// 1010.
void RuvSpanBrdConfigureTabPage::applyDefaults(int mode)
{
    combos_[TypeRow]->setCurrentIndex(mode);
    mode_ = combos_[TypeRow]->currentIndex();
    fillRows(mode);
    for (int r = CodingRow; r < kRows; ++r)
        combos_[r]->setCurrentIndex(kDefaults[mode - 1][r]);
    retranslateUi();
}

void RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultE1(bool) { applyDefaults(E1Mode); }
void RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultT1(bool) { applyDefaults(T1Mode); }
void RuvSpanBrdConfigureTabPage::setSpanBoardConfigureToDefaultJ1(bool) { applyDefaults(J1Mode); }

// A null list keeps the earlier selection, but the buttons are still brought up to date.
void RuvSpanBrdConfigureTabPage::storeSelectedItemList(const QList<QTreeWidgetItem *> *itemList)
{
    if (itemList)
        selection_ = *itemList;
    updateButtons();
}

// The shown item is compared by address before the base class handles the list. Gone items also
// leave selection_ and unread_: saveOpen would otherwise follow a stale pointer, or take a new
// item at the same address for an unread one.
void RuvSpanBrdConfigureTabPage::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    // The span the form shows is going: nothing of it stays to be written.
    if (clicked_ && gone.contains(const_cast<RuvSpanChannelTreeWidgetItem *>(clicked_))) {
        formRead_ = false;
        showNothing();
    }
    RuvSpanItemHolder::forgetItems(gone);
    for (QTreeWidgetItem *item : gone) {
        selection_.removeAll(item);
        unread_.remove(item);
    }
    updateButtons();
}

// A null item only clears clicked_ and leaves the form as it is. Otherwise the old rows are
// emptied first; a board then gets a blank form that counts as read, while a span is read from the
// device.
void RuvSpanBrdConfigureTabPage::spanBoardConfigureInfo(const RuvSpanChannelTreeWidgetItem *item)
{
    clicked_ = item;
    if (!item)
        return;
    spanModeComboActivatedSlot(NoMode);
    if (!item->isSpan) {
        QComboBox *type = combos_[TypeRow];
        // The mode slot leaves the type row alone, so its list is rebuilt here. "==Select=="
        // becomes current, and formToRecord refuses that until a type is picked.
        type->clear();
        type->addItems(rowItems(TypeRow, NoMode));
        for (int r : {CodingRow, SignallingRow, CheckingRow, LineRow})
            combos_[r]->setCurrentIndex(0);
        labels_[LawRow]->setEnabled(false);
        combos_[LawRow]->setEnabled(false);
        combos_[LawRow]->setCurrentIndex(0);
        labels_[ChannelRow]->setEnabled(false);
        combos_[ChannelRow]->clear();
        combos_[ChannelRow]->addItem(tr("NON"));
        combos_[ChannelRow]->setEnabled(false);
        combos_[CasRow]->setCurrentIndex(0);
        // A board's form is the operator's to fill: nothing of a span shows,
        // nothing read is carried (the board as the tree shows it now).
        formRead_ = true;
        reads_.markRead({RuvUnit::Node, item->info->board.nodeNo});
        updateButtons();
        retranslateUi();
        return;
    }
    // Reset first, so a failed read leaves no values of the span shown before.
    record_ = SPAN_CFG_INFO{};
    const SPAN_ITEM_INFO &info = *item->info;
    formRead_ = reads_.fill([&] {
        return OAM_mb_getspancfg(info.board.nodeNo, info.board.brdNo, info.spanNo, &record_,
                                 static_cast<unsigned char>(log2FileFlag)) == 0;
    });
    if (formRead_) {
        unread_.remove(item);
        loadRecord(record_);
    } else {
        // Kept per span and not only for the form: the span may stay selected while another is
        // clicked and read well, and saveOpen must still refuse it.
        unread_.insert(item);
        showNothing();
    }
    updateButtons();
    retranslateUi();
}

// Works out all indexes before touching a combo. A code outside its list gives -1 and shows no
// item: for E1, linetype 1 becomes index 2, "120 Ohm", while linetype 2 has no item. A spantype
// above 2 leaves all rows unselected.
void RuvSpanBrdConfigureTabPage::loadRecord(const SPAN_CFG_INFO &r)
{
    std::array<int, kRows> index;
    index.fill(-1);
    const int mode = r.spantype <= 2 ? r.spantype + 1 : NoMode;
    // Index of a plain code in a row of `count` codes after "==Select==".
    const auto code = [](int value, int count) { return value >= 0 && value < count ? value + 1 : -1; };
    if (mode != NoMode) {
        index[TypeRow] = mode;
        index[CodingRow] = code(r.codingmethod, 2);
        index[SignallingRow] = code(r.signallingmode, 3);
        if (mode == E1Mode) {
            index[CheckingRow] = code(r.e1.errchecking, 4);
            index[LineRow] = code(r.e1.linetype, 2);
            // Only the low four bits have an item: 0xF5 gives index 5, "0101". Zero has none, so
            // the row is left unselected.
            index[CasRow] = r.e1.cv & 0x0F ? r.e1.cv & 0x0F : -1;
        } else {
            index[CheckingRow] = code(r.t1.frametype, 2);
            index[LineRow] = code(r.t1.ll, 9);
            index[LawRow] = r.law ? 2 : 1;
            index[ChannelRow] = r.t1.cn >= 1 && r.t1.cn <= kChannels ? r.t1.cn : 0;
            index[CasRow] = mode == T1Mode && (r.t1.cv & 0x0F) ? r.t1.cv & 0x0F : -1;
        }
        // Needed here for filling the lists of the mode; the default indexes it sets are all
        // replaced in the loop below.
        applyDefaults(mode);
    }
    for (int row = 0; row < kRows; ++row) {
        combos_[row]->setCurrentIndex(index[row]);
        if (row == TypeRow)
            mode_ = combos_[TypeRow]->currentIndex();
    }
}

// The reverse of loadRecord. On false the record may be partly filled, so the caller passes a
// local one and drops it. Fields the type does not use stay as the caller set them.
bool RuvSpanBrdConfigureTabPage::formToRecord(SPAN_CFG_INFO &r) const
{
    const auto at = [this](int row) { return combos_[row]->currentIndex(); };
    // A plain code row: "==Select==" or no item fails.
    const auto code = [&](int row, uint8_t &field) {
        if (at(row) < 1)
            return false;
        field = static_cast<uint8_t>(at(row) - 1);
        return true;
    };
    // Only "==Select==" fails. With no current item the text is empty and packs to 0, so J1, which
    // has no CAS list, passes, and so does a span whose value was 0.
    const auto cas = [&](uint8_t &field) {
        if (at(CasRow) == 0)
            return false;
        field = packCasBits(combos_[CasRow]->currentText());
        return true;
    };
    const int type = at(TypeRow);
    if (type < E1Mode || type > J1Mode)
        return false;
    r.spantype = static_cast<uint8_t>(type - 1);
    if (!code(CodingRow, r.codingmethod) || !code(SignallingRow, r.signallingmode))
        return false;
    if (type == E1Mode)
        return code(CheckingRow, r.e1.errchecking) && code(LineRow, r.e1.linetype) && cas(r.e1.cv);
    const int channel = at(ChannelRow);
    r.t1.cn = static_cast<uint8_t>(channel >= 1 && channel <= kChannels ? channel : kNoChannel);
    return code(CheckingRow, r.t1.frametype) && code(LineRow, r.t1.ll) && cas(r.t1.cv) && code(LawRow, r.law);
}

// Expands boards into their eight spans, checks them all, then writes. A board with a span missing
// ends the save before anything is written. Once writing has begun, a failed span does not keep
// the loop from trying the rest.
void RuvSpanBrdConfigureTabPage::saveSpanBoardConfigureSetting(bool)
{
    if (!saveOpen())
        return;
    SPAN_CFG_INFO record{};
    if (!formToRecord(record)) {
        // The form stays as the operator left it: the defaults are theirs to choose.
        errorMsgBoxText(tr("Error: setting span configure failure because of bad input parameters !"));
        return;
    }
    // Every span to write, all checked for being busy before any is written.
    QList<std::pair<const RuvSpanChannelTreeWidgetItem *, int>> spans;
    for (QTreeWidgetItem *entry : std::as_const(selection_)) {
        const auto *item = dynamic_cast<const RuvSpanChannelTreeWidgetItem *>(entry);
        if (!item)
            return;
        if (item->isSpan) {
            spans.append({item, item->info->spanNo});
            continue;
        }
        for (int s = 0; s < kSpansPerBoard; ++s) {
            const RuvSpanChannelTreeWidgetItem *span = item->spanItem(s);
            if (!span)
                return;  // Save opens only with every span of a board read
            spans.append({span, s});
        }
    }
    for (const auto &[span, number] : std::as_const(spans)) {
        if (span->info->active == 2) {
            errorMsgBoxText(tr("Error: setting span configure failure because of device is busy now !"));
            return;
        }
    }
    record_ = record;
    // Held to the span's read (or the board's choice), not to a click elsewhere.
    const RuvWriteHold hold(reads_);
    RuvWriteReport report;
    for (const auto &[span, number] : std::as_const(spans)) {
        const RUVBOARD &board = span->info->board;
        // A plain copy, since older language standards do not let a lambda capture a structured
        // binding.
        const int s = number;
        report.attempt(QStringLiteral("[%1.%2]").arg(board.brdNo).arg(s),
                       [&] { return OAM_mb_setspancfg(board.nodeNo, board.brdNo, s, record_); });
    }
    report.tell(tr("Info: setting span configure successful !"), tr("Error: setting span configure failure !"));
}

// Also needed after a mode change, because two labels depend on mode_: T1 and J1 show "Frame type"
// and "Line length" where the other modes show "Error checking" and "Line type".
void RuvSpanBrdConfigureTabPage::retranslateUi()
{
    const bool t1 = isT1Like(mode_);
    labels_[TypeRow]->setText(tr("Span type"));
    labels_[CodingRow]->setText(tr("Coding method"));
    labels_[SignallingRow]->setText(tr("Singaling mode"));
    labels_[CheckingRow]->setText(t1 ? tr("Frame type") : tr("Error checking"));
    labels_[LineRow]->setText(t1 ? tr("Line length") : tr("Line type"));
    labels_[LawRow]->setText(tr("Rate change"));
    labels_[ChannelRow]->setText(tr("Through channel"));
    labels_[CasRow]->setText(tr("Cas value"));
    defaultE1_->setText(tr("DefaultE1"));
    defaultT1_->setText(tr("DefaultT1"));
    defaultJ1_->setText(tr("DefaultJ1"));
    saveButton_->setText(tr("Save setting"));
}

void RuvSpanBrdConfigureTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
