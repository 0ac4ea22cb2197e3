#include "ruvss7cicgroupform.h"

#include <QComboBox>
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
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"

namespace {

struct ChoiceItem {
    const char *text;
    int code;
};

struct ChoiceList {
    RuvSS7CicGroupForm::Field field;
    std::vector<ChoiceItem> items;
    int fallback;  // code of a text that matches no item
};

const ChoiceList &List(RuvSS7CicGroupForm::Choice c)
{
    static const ChoiceList kLists[RuvSS7CicGroupForm::kChoiceLists] = {
        {RuvSS7CicGroupForm::kUserPart,
         {{QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "ISUP user"), 0},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "TUP user"), 1}},
         0},
        {RuvSS7CicGroupForm::kTypeControl,
         {{QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Incoming"), 0},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Outgoing"), 1},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "Bothway circuit"), 2},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Controlled"), 3},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Controlling"), 4}},
         2},
        {RuvSS7CicGroupForm::kContCheck,
         {{QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Control Req Unavailble"), 0},
          {QT_TRANSLATE_NOOP("RuvSS7CicGroupForm", "CIC Control Req Availble"), 1}},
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

constexpr int kVirtualBoardBase = 8;
constexpr int kFirstSkippedBoard = 16;  // 16-18 are never trunk boards
constexpr int kSkippedBoards = 3;

}  // namespace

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
    auto *base = new QLineEdit(owner);
    base->setMaximumWidth(200);
    fieldWidgets_[kBaseCic] = base;
    for (int f = kUserPart; f <= kContCheck; ++f) {
        auto *combo = new QComboBox(owner);
        combo->setMaximumWidth(200);
        fieldWidgets_[f] = combo;
    }
    for (int f = kNode; f <= kSpan; ++f)
        fieldWidgets_[f] = new QComboBox(owner);
    for (int f = kStartTimeSlot; f <= kTimeSlotNumber; ++f) {
        auto *slot = new QLineEdit(owner);
        slot->setMaximumWidth(40);
        fieldWidgets_[f] = slot;
    }

    for (auto *&label : labels_)
        label = new QLabel(owner);
    grid_ = new QGridLayout;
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
        spanGrid_->addWidget(labels_[kFormRows + r], r, 0, Qt::AlignRight);
        spanGrid_->addWidget(fieldWidgets_[kNode + r], r, 1);
    }
}

QLineEdit *RuvSS7CicGroupForm::edit(Field f) const { return qobject_cast<QLineEdit *>(fieldWidgets_[f]); }
QComboBox *RuvSS7CicGroupForm::combo(Field f) const { return qobject_cast<QComboBox *>(fieldWidgets_[f]); }

void RuvSS7CicGroupForm::fillChoice(Choice list)
{
    const ChoiceList &l = List(list);
    QComboBox *box = combo(l.field);
    const int keep = translated_ ? code(list) : l.items.front().code;
    box->clear();
    for (const ChoiceItem &item : l.items)
        box->addItem(tr(item.text));
    selectCode(list, keep);
}

void RuvSS7CicGroupForm::retranslate()
{
    for (std::size_t i = 0; i < std::size(kLabels); ++i)
        labels_[i]->setText(tr(kLabels[i]));
    spanBox_->setTitle(tr("Span"));
    for (int c = 0; c < kChoiceLists; ++c)
        fillChoice(static_cast<Choice>(c));
    translated_ = true;
}

void RuvSS7CicGroupForm::selectCode(Choice list, int c)
{
    const ChoiceList &l = List(list);
    for (std::size_t i = 0; i < l.items.size(); ++i)
        if (l.items[i].code == c) {
            combo(l.field)->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

int RuvSS7CicGroupForm::code(Choice list) const
{
    const ChoiceList &l = List(list);
    const QString text = combo(l.field)->currentText();
    for (const ChoiceItem &item : l.items)
        if (text == tr(item.text))
            return item.code;
    return l.fallback;
}

void RuvSS7CicGroupForm::read(SS7_CICGRP_EDIT_INFO *info) const
{
    QString dpc[3];
    for (int f = kDpc0; f <= kDpc2; ++f)
        dpc[f - kDpc0] = edit(static_cast<Field>(f))->text();
    int pointCode = 0;
    pointCodeFromText(dpc, info->dpcLen, &pointCode);
    info->dpc = pointCode;
    info->baseCic = static_cast<uint16_t>(number(edit(kBaseCic)->text()));
    info->userPart = static_cast<unsigned char>(code(kUserPartList));
    info->typeControl = static_cast<unsigned char>(code(kTypeControlList));
    info->contCheckReq = static_cast<unsigned char>(code(kContCheckList));
    info->trunkNodeNo = static_cast<unsigned char>(number(combo(kNode)->currentText()));
    info->trunkBrdNo = static_cast<unsigned char>(number(combo(kBoard)->currentText()));
    info->spanNo = static_cast<unsigned char>(number(combo(kSpan)->currentText()));
    info->timeSlot = static_cast<unsigned char>(number(edit(kStartTimeSlot)->text()));
    info->tsNum = static_cast<unsigned char>(number(edit(kTimeSlotNumber)->text()));
}

void RuvSS7CicGroupForm::showBaseCic(bool withNode)
{
    const auto node = withNode ? static_cast<unsigned char>(number(combo(kNode)->currentText())) : 0;
    const auto board = static_cast<unsigned char>(number(combo(kBoard)->currentText()));
    const auto span = static_cast<unsigned char>(number(combo(kSpan)->currentText()));
    edit(kBaseCic)->setText(QString::number(baseCic(node, board, span)));
}

void RuvSS7CicGroupForm::fillFreeSpans(const std::vector<unsigned char> &used,
                                       const std::function<bool(unsigned char)> &offer)
{
    QComboBox *spans = combo(kSpan);
    spans->clear();
    for (unsigned char s = 0; s < RuvSpanStatusReader::kSpansPerBoard; ++s)
        if (std::find(used.begin(), used.end(), s) == used.end() && offer(s))
            spans->addItem(QString::number(s));
}

int RuvSS7CicGroupForm::write(const SS7_CICGRP_EDIT_INFO &e)
{
    const int result = OAM_ss7_setcicgrp(e.ss7Brd.value(), e.stackId, e.cicGrpId, e.dpc, e.baseCic, e.trunkNodeNo,
                                         e.trunkBrdNo, e.spanNo, e.timeSlot, e.tsNum, e.userPart, e.typeControl,
                                         e.contCheckReq);
    if (result != 0)
        errorMsgBoxText(tr("Error: set CIC group[%1.%2] failure [%3]!")
                            .arg(QString::number(e.stackId), QString::number(e.cicGrpId), errorText(OAM_sr_lasterr())));
    return result;
}

QStringList RuvSS7CicGroupForm::trunkBoards(unsigned char node, CRuvDevManager *manager)
{
    QStringList boards;
    if (manager && manager->nodeInfo && manager->nodeInfo->nodeSnapshot(node).exist) {
        const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(node);
        for (int slot = 0; slot < RuvSpanStatusReader::kTrunkBoards; ++slot)
            if (table.tSlotType[slot] != 255)
                boards << QString::number(slot);
    }
    uint8_t fibre = 0;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (OAM_com_chkbrdexistEx(node, &fibre, static_cast<unsigned char>(log2FileFlag)) != 0 ||
        OAM_opt_getfiberbrdinfo(node, &info, static_cast<unsigned char>(log2FileFlag)) != 0 ||
        fibre != RuvSpanStatusReader::kFiberTrunkType)
        return boards;
    const int fibres = std::min<int>(info.FiberNum, RuvSpanStatusReader::kMaxFibers);
    for (int n = kVirtualBoardBase; n < kVirtualBoardBase + RuvSpanStatusReader::kVirtualBoardsPerFiber * fibres; ++n)
        boards << QString::number(n < kFirstSkippedBoard ? n : n + kSkippedBoards);
    return boards;
}

QStringList RuvSS7CicGroupForm::allBoards()
{
    QStringList boards;
    for (int n = 0; n < kVirtualBoardBase + RuvSpanStatusReader::kVirtualBoardsPerFiber * RuvSpanStatusReader::kMaxFibers;
         ++n)
        boards << QString::number(n < kFirstSkippedBoard ? n : n + kSkippedBoards);
    return boards;
}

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

void RuvSS7CicGroupForm::copyText(const QString &text, char *field, std::size_t size)
{
    const QByteArray bytes = toConsole(text);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(size, static_cast<std::size_t>(bytes.size())));
}
