// The steps the scheme chains are made of: the fixed records the schemes
// write and one builder per kind of Telvord call, so that each dialog's
// chain reads as the list of what it writes.
#ifndef KESTRUN_SCHEMESTEPS_H
#define KESTRUN_SCHEMESTEPS_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <telvord.h>

#include "schemechain.h"

namespace schemesteps {

using Check = SchemeStep::Check;

SchemeStep step(std::function<int()> call, Check check, const QString &text = QString(),
                const QStringList &values = QStringList());

// Numbers as the failure texts show them.
QStringList numbers(std::initializer_list<int> values);

// ---- Spans and low-order paths --------------------------------------------------

// The E1 span configuration of the schemes: E1, A-law, HDB3, clear channel,
// no error checking, 75 Ohm; the SS7 schemes write cv 1, the PRI ones 0.
SPAN_CFG e1Config(uint8_t cv);

// One trunk span: taken out of service (never reported), configured, put
// back into service. values fill the texts before the reason.
void addSpan(QVector<SchemeStep> &steps, int node, int board, int span, const SPAN_CFG &cfg, Check check,
             const QString &configText, const QString &activeText, const QStringList &values);
// One low-order path of fibre interface `fiber`: deactivated (never
// reported), then activated.
void addLowPath(QVector<SchemeStep> &steps, int node, int fiber, int path, Check check, const QString &text,
                const QStringList &values);

// The fibre board's information into *info; succeeds only when the read
// does and `accept` says yes to what it read.
SchemeStep fiberInfoStep(int node, std::shared_ptr<FIBER_BRD_INFO> info, Check check,
                         std::function<bool(const FIBER_BRD_INFO &)> accept = {}, const QString &text = QString());
// Succeeds when the information read before has at least `fibres` fibre interfaces.
SchemeStep fiberCountGuard(std::shared_ptr<const FIBER_BRD_INFO> info, int fibres);

// ---- SS7 -------------------------------------------------------------------------

// One side of an SS7 scheme: stack `stack` on SS7 board (node, board).
struct Ss7Side {
    BRD_VALUE brd{};
    uint8_t stack = 0;
    int32_t opc = 0;  // the stack's own point code
    int32_t apc = 0;  // the link set's adjacent point code
    int32_t dpc = 0;  // the route set's and the CIC groups' destination
    uint8_t rta = 1;  // the destination is the adjacent point code
    SS7_LINK link{};
};

BRD_VALUE boardValue(int node, int board);
// The signalling link of the schemes on channel (node, board, span, time slot).
SS7_LINK schemeLink(uint8_t linkId, const std::array<int, 4> &channel);

// Stack with the four ITU modules (MTP2 ITU92, MTP3 ITU, ISUP and ISUP_CC
// ITU97) and the national sub-service field.
SchemeStep stackStep(const Ss7Side &side, uint8_t dpcLength);
// Link set 0 towards the adjacent point code, then its link.
void addLinkSet(QVector<SchemeStep> &steps, const Ss7Side &side);
// Route set 0 to the destination, then route 0 over link set 0.
void addRouteSet(QVector<SchemeStep> &steps, const Ss7Side &side);
// CIC group `id`: time slots 1 to 31 of the trunk span, ISUP, both-way
// circuits, no continuity check.
SchemeStep cicStep(const Ss7Side &side, int id, uint16_t baseCic, int trunkNode, int board, int span, Check check);
SchemeStep activateStep(const Ss7Side &side);

// CIC groups of `spans` (those that exist) of each of `boards`, boards in
// that order, ids 8 x board + span, base CICs from *baseCic up by 32 per
// group.
void addCicGroups(QVector<SchemeStep> &steps, const Ss7Side &side, int trunkNode, const QVector<int> &boards,
                  const QVector<int> &spans, uint16_t *baseCic, Check check);
// Spans 0 to 7.
QVector<int> allSpans();

// The texts of the SS7 chains, translated.
QString spanActiveText();
QString lowPathText();

// ---- PRI -------------------------------------------------------------------------

// The D-channel of the span on time slot 16, layer access "Not Allowed",
// switch type NET5; nf 0 user side, 1 network side.
DCH_CFG_ITEM dchConfig(int node, int board, int span, uint8_t nf);
// The D-channel added to PRI board `pri`, then activated.
void addDch(QVector<SchemeStep> &steps, BRD_VALUE pri, int node, int board, int span, uint8_t nf,
            const QString &addText, const QString &activeText, const QStringList &values);

}  // namespace schemesteps

#endif
