/*
 * Turns the device model's snapshots into the board lists that manager windows show, with the
 * texts and cells for them. A window calls collect, offers the same nodes through fillNodeCombo
 * and flattens the chosen part with pick. The lists are copies, so a change in the model shows
 * only after another collect.
 */
#include "ruvnodeboardlist.h"

#include <QLabel>

#include <QCoreApplication>

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "widgets/ruvcodecombo.h"

namespace ruvboardlist {

namespace {

// Must stay equal to the context spelled out in the translation macros and calls below, or the
// lookup of "ALL" misses its entry.
constexpr const char *kContext = "RuvNodeBoardList";
constexpr int kMaxNodes = 8;

bool isRslotType(int type) { return type == BRD_TYPE_PRI || type == BRD_TYPE_SS7 || type == BRD_TYPE_SIP; }

}  // namespace

bool listedInCSlot(unsigned char brdType) { return brdType != BRD_TYPE_MB; }

unsigned char listedBoardNumber(unsigned char brdType, unsigned char slot)
{
    return brdType == BRD_TYPE_MB ? 0 : slot;
}

QList<RuvListedNode> collect(CRuvDevManager *model, const QVector<int> &cSlotTypes)
{
    QList<RuvListedNode> nodes;
    if (!model || !model->nodeInfo)
        return nodes;
    for (int n = 0; n < kMaxNodes; ++n) {
        const auto node = static_cast<unsigned char>(n);
        if (!model->nodeInfo->nodeSnapshot(node).exist)
            continue;
        // One snapshot serves both slot loops, so they describe the same moment.
        const NODE_BOARD_INFO table = model->nodeInfo->boardSnapshot(node);
        RuvListedNode listed;
        listed.nodeNo = node;
        // Added without a look at the slots: a present node has at least this entry.
        listed.boards.append({0, BRD_TYPE_MB});
        for (int s = 0; s < 16; ++s)
            if (cSlotTypes.contains(table.cSlotType[s]) && listedInCSlot(table.cSlotType[s]))
                listed.boards.append({static_cast<unsigned char>(s), table.cSlotType[s]});
        // R-slot numbers start at 0 again, so a number alone does not name a board: C-slot 1 and
        // R-slot 1 both give brdNo 1.
        for (int s = 0; s < 4; ++s)
            if (isRslotType(table.rSlotType[s]))
                listed.boards.append({static_cast<unsigned char>(s), table.rSlotType[s]});
        nodes.append(listed);
    }
    return nodes;
}

QList<QPair<unsigned char, RuvListedBoard>> pick(const QList<RuvListedNode> &nodes, bool allNodes, int node)
{
    QList<QPair<unsigned char, RuvListedBoard>> out;
    for (const RuvListedNode &n : nodes) {
        if (!allNodes && n.nodeNo != node)
            continue;
        for (const RuvListedBoard &b : n.boards)
            out.append({n.nodeNo, b});
        if (!allNodes)
            break;
    }
    return out;
}

void fillNodeCombo(RuvCodeCombo *combo, const QList<RuvListedNode> &nodes, int allCode)
{
    // Numbers translate to themselves; only "ALL" changes with the language.
    static const char *const kNumbers[kMaxNodes] = {"0", "1", "2", "3", "4", "5", "6", "7"};
    QVector<RuvCodeCombo::SourceItem> items;
    // Keeps the index inside kNumbers, which has kMaxNodes entries.
    for (const RuvListedNode &n : nodes)
        if (n.nodeNo < kMaxNodes)
            items.append({n.nodeNo, kNumbers[n.nodeNo]});
    items.append({allCode, QT_TRANSLATE_NOOP("RuvNodeBoardList", "ALL")});
    combo->setSourceItems(kContext, items);
}

QString typeName(unsigned char node, unsigned char brdNo, unsigned char brdType)
{
    switch (brdType) {
    case BRD_TYPE_MB: return QCoreApplication::translate("RuvNodeBoardList", "MB");
    case BRD_TYPE_DSP: return QCoreApplication::translate("RuvNodeBoardList", "DSP");
    case BRD_TYPE_XOIP: return QCoreApplication::translate("RuvNodeBoardList", "XOIP");
    case BRD_TYPE_PRI: return QCoreApplication::translate("RuvNodeBoardList", "PRI");
    case BRD_TYPE_SS7: return QCoreApplication::translate("RuvNodeBoardList", "SS7");
    case BRD_TYPE_SIP: return QCoreApplication::translate("RuvNodeBoardList", "SIP");
    case BRD_TYPE_M3G: {
        // Zeroed first, so the name is empty if the call writes nothing.
        char name[64] = {};
        getM3gBoardTypeName(node, brdNo, name);
        return QString::fromLatin1(name);
    }
    default: return QString();
    }
}

QLabel *cellLabel(const QString &text)
{
    // Made without a parent: the caller owns it until a table takes it as a cell widget.
    auto *label = new QLabel(text);
    label->setMargin(2);
    return label;
}

}  // namespace ruvboardlist
