/*
 * Builds the CIC-group form, fills its lists, moves its contents into an SS7_CICGRP_EDIT_INFO
 * record and sends that record with OAM_ss7_setcicgrp. build() must run first, because the other
 * members reach their widgets through fieldWidgets_, and the choice lists have no entries until
 * the first retranslate(). On the way out, read() refuses an incomplete form and fills the record,
 * timeSlotsFit() checks the sum that the single fields cannot check, and set() or write() makes
 * the call. The static helpers list the boards and spans a group can be put on and need no form.
 */
#include "ruvss7cicgroupform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "spans/ruvspanstatusreader.h"
#include "ss7/ruvcicwatchinfo.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ss7entityeditor.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvwritereport.h"

namespace {

// Binds one choice list to the field whose combo shows it. The item texts stay untranslated source
// strings, so the combo can look them up again in another language.
struct ChoiceList {
    RuvSS7CicGroupForm::Field field;
    QVector<RuvCodeCombo::SourceItem> items;
    int fallback;  // code read when no item is chosen
};

// Indexed by Choice, so the rows must stand in the order of that enum, and each needs at least one
// item because fillChoice() takes the first.
const ChoiceList &List(RuvSS7CicGroupForm::Choice c)
{
    // A fallback need not be the first item: the control type starts out showing code 0, but reads
    // as 2 when its combo has no choice.
    static const ChoiceList kLists[RuvSS7CicGroupForm::kChoiceLists] = {
        {RuvSS7CicGroupForm::kUserPart,
         {{0, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "ISUP user")},
          {1, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "TUP user")}},
         0},
        {RuvSS7CicGroupForm::kTypeControl,
         {{0, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Incoming")},
          {1, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Outgoing")},
          {2, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Bothway circuit")},
          {3, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Controlled")},
          {4, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Controlling")}},
         2},
        {RuvSS7CicGroupForm::kContCheck,
         {{0, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Control Req Unavailble")},
          {1, QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Control Req Availble")}},
         0},
    };
    return kLists[c];
}

// Labels in the order of their rows: the form's seven, then the span box's five.
const char *const kLabels[] = {
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Group ID"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Stack ID"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "DPC"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Base CIC"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "User Part Type"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Circuit Control Type"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Continuity check"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "RUV Node#"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Board#"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Span#"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Start Timeslot:"),
    QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Timeslot Number:"),
};
constexpr int kFormRows = 7;

constexpr int kCicTimeSlots = 32;
constexpr int kCicLastTimeSlot = kCicTimeSlots - 1;

// Virtual boards are counted without a gap from 8 and shifted by 3 from 16 on, so count 15 stays
// board 15 and count 16 becomes board 19.
constexpr int kVirtualBoardBase = 8;
constexpr int kFirstSkippedBoard = 16;  // 16-18 are never trunk boards
constexpr int kSkippedBoards = 3;

}  // namespace

// Every field is stored in fieldWidgets_ under its Field value, and the loops rely on neighbouring
// enum values: the three DPC parts, the three choices and the run from node to slot count. The
// labels stay blank until retranslate(). grid_ is made without a parent, while spanGrid_ is
// installed on spanBox_ at once.
void RuvSS7CicGroupForm::build(QWidget *owner, QWidget *idWidget)
{
    idWidget->setMaximumWidth(200);
    fieldWidgets_[kCicGroupId] = idWidget;
    auto *stackId = new QLineEdit(owner);
    stackId->setReadOnly(true);
    stackId->setMaximumWidth(200);
    fieldWidgets_[kStackId] = stackId;
    auto *dpcRow = new QHBoxLayout;
    for (int f = kDpc0; f <= kDpc2; ++f) {
        auto *part = new QLineEdit(owner);
        part->setMaximumWidth(60);
        dpcRow->addWidget(part);
        fieldWidgets_[f] = part;
    }
    // Comes after the loop because setFormat() fetches the three DPC edits from fieldWidgets_.
    setFormat(-1);
    auto *base = new QLineEdit(owner);
    base->setMaximumWidth(200);
    fieldWidgets_[kBaseCic] = base;
    RuvNumberEdit::limit(base, 0, 65535);
    for (int f = kUserPart; f <= kContCheck; ++f) {
        auto *combo = new RuvCodeCombo(owner);
        combo->setMaximumWidth(200);
        fieldWidgets_[f] = combo;
    }
    for (int f = kNode; f <= kSpan; ++f)
        fieldWidgets_[f] = new RuvCodeCombo(owner);
    for (int f = kStartTimeSlot; f <= kTimeSlotNumber; ++f) {
        auto *slot = new QLineEdit(owner);
        slot->setMaximumWidth(40);
        fieldWidgets_[f] = slot;
    }
    // A span's time slots: the first 0-31, 1-32 of them.
    RuvNumberEdit::limit(edit(kStartTimeSlot), 0, kCicLastTimeSlot);
    RuvNumberEdit::limit(edit(kTimeSlotNumber), 1, kCicTimeSlots);

    for (auto *&label : labels_)
        label = new QLabel(owner);
    grid_ = new QGridLayout;
    // The null entry marks the DPC row, which is a layout of three edits and not a single widget.
    const QWidget *const rows[kFormRows] = {idWidget, stackId, nullptr, base, fieldWidgets_[kUserPart],
                                            fieldWidgets_[kTypeControl], fieldWidgets_[kContCheck]};
    for (int r = 0; r < kFormRows; ++r) {
        grid_->addWidget(labels_[r], r, 0, Qt::AlignRight);
        if (rows[r])
            grid_->addWidget(const_cast<QWidget *>(rows[r]), r, 1);
        else
            grid_->addLayout(dpcRow, r, 1);
    }
    spanBox_ = new QGroupBox(owner);
    spanGrid_ = new QGridLayout(spanBox_);
    for (int r = 0; r < 5; ++r) {
        // Works only while kNode to kTimeSlotNumber are five successive values in the order of the
        // last five labels: r = 2 pairs labels_[9], "Span#", with kSpan.
        spanGrid_->addWidget(labels_[kFormRows + r], r, 0, Qt::AlignRight);
        spanGrid_->addWidget(fieldWidgets_[kNode + r], r, 1);
    }
}

QLineEdit *RuvSS7CicGroupForm::edit(Field f) const { return qobject_cast<QLineEdit *>(fieldWidgets_[f]); }
RuvCodeCombo *RuvSS7CicGroupForm::combo(Field f) const { return qobject_cast<RuvCodeCombo *>(fieldWidgets_[f]); }

// Selects the first item every time, so a second call would throw away the operator's choice;
// retranslate() therefore calls it on its first run only.
void RuvSS7CicGroupForm::fillChoice(Choice list)
{
    const ChoiceList &l = List(list);
    combo(l.field)->setSourceItems("RuvSS7CicGroupForm", l.items);
    selectCode(list, l.items.front().code);
}

void RuvSS7CicGroupForm::retranslate()
{
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        labels_[i]->setText(tr(kLabels[i]));
    spanBox_->setTitle(tr("Span"));
    if (!translated_)
        for (int c = 0; c < kChoiceLists; ++c)
            fillChoice(static_cast<Choice>(c));
    translated_ = true;
}

void RuvSS7CicGroupForm::selectCode(Choice list, int c) { combo(List(list).field)->selectCode(c); }

int RuvSS7CicGroupForm::code(Choice list) const
{
    const ChoiceList &l = List(list);
    return combo(l.field)->codeOr(l.fallback);
}

bool RuvSS7CicGroupForm::complete() const
{
    for (Field f : {kUserPart, kTypeControl, kContCheck, kNode, kBoard, kSpan})
        if (!combo(f)->hasChoice())
            return false;
    for (const QLineEdit *e : numberEdits())
        if (!RuvNumberEdit::complete(e))
            return false;
    return true;
}

QVector<QLineEdit *> RuvSS7CicGroupForm::numberEdits() const
{
    return {edit(kDpc0), edit(kDpc1), edit(kDpc2), edit(kBaseCic), edit(kStartTimeSlot), edit(kTimeSlotNumber)};
}

void RuvSS7CicGroupForm::setFormat(int dpcLen)
{
    QLineEdit *const dpc[3] = {edit(kDpc0), edit(kDpc1), edit(kDpc2)};
    RuvNumberEdit::limitPointCode(dpc, dpcLen);
}

// The edits limit start and count separately, so 31 and 32 could still meet here. Slot 16 with 16
// slots gives 32 and passes; slot 17 with 16 gives 33 and is refused with the box.
bool RuvSS7CicGroupForm::timeSlotsFit(const SS7_CICGRP_EDIT_INFO &e)
{
    if (e.timeSlot + e.tsNum <= kCicTimeSlots)
        return true;
    errorMsgBoxText(tr("Error: set CIC group[%1.%2] timeslot+tsnum > %3!")
                        .arg(QString::number(e.stackId), QString::number(e.cicGrpId))
                        .arg(kCicTimeSlots));
    return false;
}

void RuvSS7CicGroupForm::fillNumbers(RuvCodeCombo *list, const QVector<int> &numbers)
{
    list->clear();
    for (int n : numbers)
        list->addItem(QString::number(n), n);
}

// info->dpcLen is an input and must be set before the call, as the DPC parts are read against it.
// The record's stack id, group id and SS7 board are left as the caller set them.
bool RuvSS7CicGroupForm::read(SS7_CICGRP_EDIT_INFO *info) const
{
    if (!complete())
        return false;
    QLineEdit *const dpc[3] = {edit(kDpc0), edit(kDpc1), edit(kDpc2)};
    // Parsed before the first assignment, so a DPC that does not fit leaves the record as it was.
    const std::optional<int32_t> pointCode = ss7ReadPointCode(dpc, info->dpcLen);
    if (!pointCode)
        return false;
    const auto whole = [this](Field f) { return RuvNumberEdit::value(edit(f)).value_or(0); };
    info->dpc = *pointCode;
    info->baseCic = static_cast<uint16_t>(whole(kBaseCic));
    info->userPart = static_cast<unsigned char>(code(kUserPartList));
    info->typeControl = static_cast<unsigned char>(code(kTypeControlList));
    info->contCheckReq = static_cast<unsigned char>(code(kContCheckList));
    info->trunkNodeNo = static_cast<unsigned char>(combo(kNode)->codeOr(0));
    info->trunkBrdNo = static_cast<unsigned char>(combo(kBoard)->codeOr(0));
    info->spanNo = static_cast<unsigned char>(combo(kSpan)->codeOr(0));
    info->timeSlot = static_cast<unsigned char>(whole(kStartTimeSlot));
    info->tsNum = static_cast<unsigned char>(whole(kTimeSlotNumber));
    return true;
}

void RuvSS7CicGroupForm::showBaseCic(bool withNode)
{
    // Without the node the formula gets 0: board 1, span 2 gives 32 * (8 + 2) + 1 = 321. Node 1
    // would add 32 * 128 = 4096 to that.
    const auto node = withNode ? static_cast<unsigned char>(combo(kNode)->codeOr(0)) : 0;
    const auto board = static_cast<unsigned char>(combo(kBoard)->codeOr(0));
    const auto span = static_cast<unsigned char>(combo(kSpan)->codeOr(0));
    edit(kBaseCic)->setText(QString::number(baseCic(node, board, span)));
}

void RuvSS7CicGroupForm::fillFreeSpans(const std::vector<unsigned char> &used,
                                       const std::function<bool(unsigned char)> &offer)
{
    QVector<int> spans;
    for (unsigned char s = 0; s < RuvSpanStatusReader::kSpansPerBoard; ++s)
        if (std::find(used.begin(), used.end(), s) == used.end() && offer(s))
            spans << s;
    fillNumbers(combo(kSpan), spans);
}

int RuvSS7CicGroupForm::set(const SS7_CICGRP_EDIT_INFO &e)
{
    const int result = OAM_ss7_setcicgrp(e.ss7Brd.value(), e.stackId, e.cicGrpId, e.dpc, e.baseCic, e.trunkNodeNo,
                                         e.trunkBrdNo, e.spanNo, e.timeSlot, e.tsNum, e.userPart, e.typeControl,
                                         e.contCheckReq);
    // The group may cover a span the CIC watches took for uncovered.
    RuvCicGroupPollThread::groupsChanged();
    return result;
}

bool RuvSS7CicGroupForm::write(const SS7_CICGRP_EDIT_INFO &e, const QString &success)
{
    return RuvWriteReport::tellOne(
        set(e), tr("Error: set CIC group[%1.%2] failure [%3]!").arg(QString::number(e.stackId), QString::number(e.cicGrpId)),
        success);
}

// Collects from two sources that fail independently: without a manager or a present node the
// T-slot part is empty, and when the fibre calls fail the T-slot boards found so far are still
// returned.
QVector<int> RuvSS7CicGroupForm::trunkBoards(unsigned char node, CRuvDevManager *manager)
{
    QVector<int> boards;
    if (manager && manager->nodeInfo && manager->nodeInfo->nodeSnapshot(node).exist) {
        const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(node);
        for (int slot = 0; slot < RuvSpanStatusReader::kTrunkBoards; ++slot)
            if (table.tSlotType[slot] != 255)
                boards << slot;
    }
    uint8_t fibre = 0;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (OAM_com_chkbrdexistEx(node, &fibre, static_cast<unsigned char>(log2FileFlag)) != 0 ||
        OAM_opt_getfiberbrdinfo(node, &info, static_cast<unsigned char>(log2FileFlag)) != 0 ||
        fibre != RuvSpanStatusReader::kFiberTrunkType)
        return boards;
    const int fibres = std::min<int>(info.FiberNum, RuvSpanStatusReader::kMaxFibers);
    // With two fibres n runs from 8 to 23: 8 to 15 stay, 16 to 23 become 19 to 26. With no fibre
    // the loop adds nothing.
    for (int n = kVirtualBoardBase; n < kVirtualBoardBase + RuvSpanStatusReader::kVirtualBoardsPerFiber * fibres; ++n)
        boards << (n < kFirstSkippedBoard ? n : n + kSkippedBoards);
    return boards;
}

// Uses the same renumbering as trunkBoards() but asks no device: the counts 0 to 23 give boards 0
// to 15 and 19 to 26.
QVector<int> RuvSS7CicGroupForm::allBoards()
{
    QVector<int> boards;
    for (int n = 0; n < kVirtualBoardBase + RuvSpanStatusReader::kVirtualBoardsPerFiber * RuvSpanStatusReader::kMaxFibers;
         ++n)
        boards << (n < kFirstSkippedBoard ? n : n + kSkippedBoards);
    return boards;
}

// page must not be null. A span shared by several groups appears once for each of them.
std::vector<unsigned char> RuvSS7CicGroupForm::usedSpans(const RuvSS7BrdSignalStackCfgTabPage *page,
                                                         unsigned char board, int node)
{
    constexpr std::size_t kMaxSpans = 8;
    std::vector<unsigned char> spans;
    for (const auto &stack : page->stackList())
        for (const auto &set : stack->cicGroupSets)
            for (const auto &g : set->cicGroups) {
                if (spans.size() == kMaxSpans)
                    return spans;
                if (g->trunkBrdNo == board && (node < 0 || g->trunkNodeNo == node))
                    spans.push_back(g->spanNo);
            }
    return spans;
}

// The field is not a terminated string in every case: "ABCDEF" into 4 bytes stores ABCD with no
// zero after it, so it must be read by its size.
void RuvSS7CicGroupForm::copyText(const QString &text, char *field, std::size_t size)
{
    const QByteArray bytes = toConsole(text);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(size, static_cast<std::size_t>(bytes.size())));
}
