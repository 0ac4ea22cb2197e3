/*
 * Builds the steps that runSchemeSteps later carries out for spans, low-order paths, SS7 stacks
 * and PRI D-channels. Building a step makes no Telvord call: the call sits in a lambda that holds
 * copies of its arguments, next to its translated failure text and the name shown in the closing
 * box. The add functions append their steps in the order the calls must run, so that order is part
 * of their contract. The fibre steps are the exception to copying: they share one FIBER_BRD_INFO,
 * which the read fills while the chain runs and the guard looks at afterwards.
 */
#include "schemesteps.h"

#include <QCoreApplication>

#include <utility>

#include "ruv.h"
#include "schemerules.h"
#include "ss7/ruvcicwatchinfo.h"

namespace schemesteps {

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below, or tr() finds no translation
// and shows the source text.
constexpr const char *kContext = "RuvSchemeSteps";

// In these failure texts the last placeholder takes the reason, so a step passes one value fewer
// than there are placeholders: the link text has four and gets stack, link set and link.
constexpr const char *kStackText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set stack[%1] failure [%2]!");
constexpr const char *kLinkSetText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set link set[%1.%2] failure [%3]!");
constexpr const char *kLinkText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set link[%1.%2.%3] failure [%4]!");
constexpr const char *kRouteSetText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set route set[%1.%2] failure [%3]!");
constexpr const char *kRouteText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set route[%1.%2.%3] failure [%4]!");
constexpr const char *kCicText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: set cic group[%1.%2.%3] failure [%4]!");
constexpr const char *kActivateText = QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: activate stack[%1] failure [%2]!");
// Named only when the MC leaves them unanswered.
constexpr const char *kDeactivateSpanText =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: deactivate node[%1] trunk board[%2] span[%3] failure [%4]!");
constexpr const char *kDeactivateLowPathText =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: deactivate node[%1] fibre[%2] low path[%3] failure [%4]!");
constexpr const char *kFiberInfoText =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: read node[%1] fibre board information failure [%2]!");
constexpr const char *kSpanActiveText =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: active node[%1] trunk board[%2] span[%3]failure [%4]!");
constexpr const char *kLowPathText =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "Error: configure node[%1] virtual trunk board[%2] low path[%3] failure [%4]!");

// What the closing box names each step by.
constexpr const char *kSpanOffItem =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "span(%1.%2.%3) deactivation");
// The item names have no placeholder for a reason; named() fills all of them when the step is
// built.
constexpr const char *kSpanCfgItem =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "span(%1.%2.%3) E1 configuration");
constexpr const char *kSpanOnItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "span(%1.%2.%3) activation");
constexpr const char *kLowPathOffItem =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "low path(%1.%2.%3) deactivation");
constexpr const char *kLowPathOnItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "low path(%1.%2.%3) activation");
constexpr const char *kFiberInfoItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "node[%1] fibre board information");
constexpr const char *kFiberItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "fibre interface[%1]");
// Not a step name but the refusal of fiberCountGuard, told in place of an answer from the MC.
constexpr const char *kNoFiber = QT_TRANSLATE_NOOP("RuvSchemeSteps", "the fibre board has no such fibre interface");
constexpr const char *kStackItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] stack[%3]");
constexpr const char *kLinkSetItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] link set[%3.%4]");
constexpr const char *kLinkItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] link[%3.%4.%5]");
constexpr const char *kRouteSetItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] route set[%3.%4]");
constexpr const char *kRouteItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] route[%3.%4.%5]");
constexpr const char *kCicItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] cic group[%3.%4]");
constexpr const char *kActivateItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "SS7[%1:%2] stack[%3] activation");
constexpr const char *kDchItem = QT_TRANSLATE_NOOP("RuvSchemeSteps", "PRI[%1:%2] D-Channel(%3.%4.%5)");
constexpr const char *kDchOnItem =
    QT_TRANSLATE_NOOP("RuvSchemeSteps", "PRI[%1:%2] D-Channel(%3.%4.%5) activation");

// Looked up when a step is built, so a language change afterwards does not reach steps already
// made.
QString tr(const char *text) { return QCoreApplication::translate(kContext, text); }

// A step's name in the box, its numbers filled in.
QString named(const char *text, std::initializer_list<int> values)
{
    QString out = tr(text);
    // Each arg() fills the lowest placeholder left, so the values go in order: 2, 5, 1 turn the
    // activation name into span(2.5.1) activation.
    for (int v : values)
        out = out.arg(v);
    return out;
}

// The step, named.
SchemeStep withItem(SchemeStep s, const QString &item)
{
    s.item = item;
    return s;
}

// Keeps the low eight bits only: 256 would become 0, so callers pass 0 to 255.
uint8_t u8(int value) { return static_cast<uint8_t>(value); }

// The stack modules as (type, variant): MTP2 ITU92, MTP3 ITU, ISUP ITU97, ISUP_CC ITU97.
constexpr std::array<ModType, 4> kModules = {{{0, 4}, {1, 2}, {3, 12}, {4, 12}}};
constexpr uint8_t kNationalNetwork = 2;
// The CIC distance between two spans, one number for each of the 32 time slots of an E1.
constexpr int kCicStep = 32;
// The usual D-channel time slot of an E1.
constexpr uint8_t kDchTimeSlot = 16;
constexpr uint8_t kNet5 = 34;

}  // namespace

SchemeStep step(std::function<int()> call, Check check, const QString &text, const QStringList &values)
{
    // item, then, read and refusal keep their defaults. A step left without an item is missing
    // from the closing report, though its failure text can still be shown.
    SchemeStep s;
    s.call = std::move(call);
    s.check = check;
    s.text = text;
    s.values = values;
    return s;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    return out;
}

// ---- Spans and low-order paths ----------------------------------------------------

SPAN_CFG e1Config(uint8_t cv)
{
    // Zeroed first, so that a field not set below goes out as 0 rather than as stray memory.
    SPAN_CFG cfg{};
    cfg.spantype = 0;
    cfg.law = 0;
    cfg.codingmethod = 1;
    cfg.signallingmode = 0;
    cfg.e1.errchecking = 0;
    cfg.e1.linetype = 0;
    cfg.e1.cv = cv;
    cfg.e1.rsv = 0;
    return cfg;
}

void addSpan(QVector<SchemeStep> &steps, int node, int board, int span, const SPAN_CFG &cfg, Check check,
             const QString &configText, const QString &activeText, const QStringList &values)
{
    // Deactivation comes first and is Silent, because it is refused on a span that is already
    // inactive and that must not end the chain. The other two follow the caller's check: with
    // Checked, a failed configuration leaves the activation untried; with Logged, it is still
    // attempted. Both caller texts are filled from the same values, so they need the same
    // placeholders.
    steps << withItem(step([=] { return OAM_mb_deactivespan(node, board, span); }, Check::Silent,
                           tr(kDeactivateSpanText), numbers({node, board, span})),
                      named(kSpanOffItem, {node, board, span}))
          << withItem(step([=] { return OAM_mb_setspancfg(node, board, span, cfg); }, check, configText, values),
                      named(kSpanCfgItem, {node, board, span}))
          << withItem(step([=] { return OAM_mb_activespan(node, board, span); }, check, activeText, values),
                      named(kSpanOnItem, {node, board, span}));
}

void addLowPath(QVector<SchemeStep> &steps, int node, int fiber, int path, Check check, const QString &text,
                const QStringList &values)
{
    const auto n = u8(node);
    const auto f = u8(fiber);
    const auto p = static_cast<uint16_t>(path);
    // The same pattern as addSpan without a configuration call. The deactivation text counts by
    // fibre and path, while the caller's text may name the virtual board instead, hence the
    // separate values.
    steps << withItem(step([=] { return OAM_opt_deactivelowpath(n, f, p); }, Check::Silent,
                           tr(kDeactivateLowPathText), numbers({node, fiber, path})),
                      named(kLowPathOffItem, {node, fiber, path}))
          << withItem(step([=] { return OAM_opt_activelowpath(n, f, p); }, check, text, values),
                      named(kLowPathOnItem, {node, fiber, path}));
}

// info must not be null, and has to be the object handed to the later fiberCountGuard. An empty
// accept takes any information read. A text given by the caller gets no values, so the only
// placeholder it may hold is the one for the reason; an empty text selects the default one with
// the node number.
SchemeStep fiberInfoStep(int node, std::shared_ptr<FIBER_BRD_INFO> info, Check check,
                         std::function<bool(const FIBER_BRD_INFO &)> accept, const QString &text)
{
    SchemeStep s = step(
        [=] {
            *info = FIBER_BRD_INFO{};
            // The reset just before runs with the step, not when it is built, so that a failed
            // read does not leave the numbers of an earlier one behind.
            const int rc = OAM_opt_getfiberbrdinfo(u8(node), info.get(), static_cast<unsigned char>(log2FileFlag));
            if (rc != 0)
                return rc;
            // The condition is the whole "or" expression: 0 when there is no accept or it agrees,
            // else -1, which makes the step fail although the read itself succeeded.
            return !accept || accept(*info) ? 0 : -1;
        },
        check, text.isEmpty() ? tr(kFiberInfoText) : text, text.isEmpty() ? numbers({node}) : QStringList());
    s.item = named(kFiberInfoItem, {node});
    // Marks it as a read, so a success is not listed among what was written.
    s.read = true;
    return s;
}

SchemeStep fiberCountGuard(std::shared_ptr<const FIBER_BRD_INFO> info, int fibres)
{
    // Compares when the chain runs, so the fiberInfoStep filling info has to come earlier. With
    // fibres 2, a FiberNum of 1 gives -1 and the steps the caller puts in then are skipped.
    SchemeStep s = step([=] { return info->FiberNum >= fibres ? 0 : -1; }, Check::Guard);
    // Interfaces count from 0, so needing two fibres names interface 1.
    s.item = named(kFiberItem, {fibres - 1});
    s.read = true;
    // No call is made to the MC here, so the report needs a reason of its own. It is told only if
    // the skipped steps would have written something.
    s.refusal = tr(kNoFiber);
    return s;
}

// ---- SS7 ---------------------------------------------------------------------------------

BRD_VALUE boardValue(int node, int board)
{
    BRD_VALUE brd{};
    brd.nodeno = u8(node);
    brd.brdno = u8(board);
    return brd;
}

SS7_LINK schemeLink(uint8_t linkId, const std::array<int, 4> &channel)
{
    SS7_LINK link{};
    link.LinkId = linkId;
    link.LssuLen = 1;
    link.ErrorType = 0;
    link.LinkSLC = 0;
    link.LinkProri = 0;
    link.sdTie = 64;
    link.sdTin = 64;
    link.sdN1 = 10;
    link.sdT = 256;
    link.sdN2 = 256;
    // The four channel numbers keep their order and are each cut to a byte; fields not named above
    // stay 0.
    for (std::size_t i = 0; i < channel.size(); ++i)
        link.SignalCh[i] = u8(channel[i]);
    return link;
}

SchemeStep stackStep(const Ss7Side &side, uint8_t dpcLength)
{
    return withItem(step(
                        [=] {
                            // The lambda owns copies of side and dpcLength, while kModules has
                            // static storage, so the pointer is still valid when the step runs.
                            // Size and data come from the same array, so a module added there is
                            // passed on without a change here.
                            return OAM_ss7_setstack(side.brd, side.stack, side.opc, dpcLength, kNationalNetwork,
                                                    uint32_t(kModules.size()), kModules.data());
                        },
                        Check::Checked, tr(kStackText), numbers({side.stack})),
                    named(kStackItem, {side.brd.nodeno, side.brd.brdno, side.stack}));
}

void addLinkSet(QVector<SchemeStep> &steps, const Ss7Side &side)
{
    const int n = side.brd.nodeno, b = side.brd.brdno;
    // Link set 0 is set before the link that goes into it. Both are Checked, so when the link set
    // is refused the link is not tried and the chain ends.
    steps << withItem(step([=] { return OAM_ss7_setlinkset(side.brd, side.stack, 0, side.apc); }, Check::Checked,
                           tr(kLinkSetText), numbers({side.stack, 0})),
                      named(kLinkSetItem, {n, b, side.stack, 0}))
          << withItem(step([=] { return OAM_ss7_setlink(side.brd, side.stack, 0, side.link); }, Check::Checked,
                           tr(kLinkText), numbers({side.stack, 0, side.link.LinkId})),
                      named(kLinkItem, {n, b, side.stack, 0, side.link.LinkId}));
}

void addRouteSet(QVector<SchemeStep> &steps, const Ss7Side &side)
{
    // routeSet and route are locals of this function; the lambdas copy them, so they outlive the
    // return.
    SS7_ROUTESET_CFG routeSet{};
    routeSet.ID = 0;
    routeSet.dpc = side.dpc;
    routeSet.rta = side.rta;
    SS7_ROUTE_CFG route{};  // route 0 over link set 0, priority 0
    const int n = side.brd.nodeno, b = side.brd.brdno;
    // The route belongs to route set 0, so the set is written first, and its failure keeps the
    // route from being tried.
    steps << withItem(step([=] { return OAM_ss7_setrouteset(side.brd, side.stack, routeSet); }, Check::Checked,
                           tr(kRouteSetText), numbers({side.stack, 0})),
                      named(kRouteSetItem, {n, b, side.stack, 0}))
          << withItem(step([=] { return OAM_ss7_setroute(side.brd, side.stack, 0, route); }, Check::Checked,
                           tr(kRouteText), numbers({side.stack, 0, 0})),
                      named(kRouteItem, {n, b, side.stack, 0, 0}));
}

SchemeStep cicStep(const Ss7Side &side, int id, uint16_t baseCic, int trunkNode, int board, int span, Check check)
{
    // id serves as group number and as the last value in the texts. The failure text names the
    // trunk board, the closing box the SS7 board that holds the group.
    const auto cic = static_cast<uint16_t>(id);
    return withItem(step(
                        [=] {
                            const int result =
                                OAM_ss7_setcicgrp(side.brd, side.stack, cic, side.dpc, baseCic, u8(trunkNode),
                                                  u8(board), u8(span), 1, 31, 0, 2, 0);
                            // Called whatever the result was, each time the step runs.
                            RuvCicGroupPollThread::groupsChanged();  // the CIC watches ask the span again
                            return result;
                        },
                        check, tr(kCicText), numbers({side.stack, board, id})),
                    named(kCicItem, {side.brd.nodeno, side.brd.brdno, side.stack, id}));
}

SchemeStep activateStep(const Ss7Side &side)
{
    // Only the stack number is filled in; the rest of the entity stays 0.
    SS7_ENTITY_ID stack{};
    stack.stackid = side.stack;
    return withItem(step([=] { return OAM_ss7_activeentity(side.brd, 0, stack); }, Check::Checked, tr(kActivateText),
                         numbers({side.stack})),
                    named(kActivateItem, {side.brd.nodeno, side.brd.brdno, side.stack}));
}

void addCicGroups(QVector<SchemeStep> &steps, const Ss7Side &side, int trunkNode, const QVector<int> &boards,
                  const QVector<int> &spans, uint16_t *baseCic, Check check)
{
    for (int board : boards)
        for (int span : spans) {
            // Skipped before baseCic moves on, so a missing span leaves no gap: board 15 with
            // spans 6 and 7 from CIC 0 gives one group, and baseCic ends at 32.
            if (!spanExists(board, span))
                continue;
            // Eight numbers per board keep the ids apart as long as spans are 0 to 7: board 2,
            // span 3 is group 19. The step takes the current base by value; the caller's variable
            // then advances, so a further call with the same variable continues the numbering.
            steps << cicStep(side, 8 * board + span, *baseCic, trunkNode, board, span, check);
            *baseCic = static_cast<uint16_t>(*baseCic + kCicStep);
        }
}

// Also fits virtual boards that lack span 7, as addCicGroups drops spans that do not exist.
QVector<int> allSpans() { return {0, 1, 2, 3, 4, 5, 6, 7}; }

// For the activeText of addSpan; its values are node, trunk board and span.
QString spanActiveText() { return tr(kSpanActiveText); }
// For the text of addLowPath; its values are node, virtual trunk board and low path, not the fibre
// interface.
QString lowPathText() { return tr(kLowPathText); }

// ---- PRI ---------------------------------------------------------------------------------

DCH_CFG_ITEM dchConfig(int node, int board, int span, uint8_t nf)
{
    // node, board and span say where the channel lies; the PRI board that handles it is passed
    // separately in addDch.
    DCH_CFG_ITEM dch{};
    dch.ch.nodeno = u8(node);
    dch.ch.brdno = u8(board);
    dch.ch.spanno = u8(span);
    dch.ts = kDchTimeSlot;
    dch.l2 = 0;
    dch.nf = nf;
    dch.swt = kNet5;
    dch.Id = 0;
    return dch;
}

void addDch(QVector<SchemeStep> &steps, BRD_VALUE pri, int node, int board, int span, uint8_t nf,
            const QString &addText, const QString &activeText, const QStringList &values)
{
    const DCH_CFG_ITEM cfg = dchConfig(node, board, span, nf);
    // Has to name the same span as cfg, since the second step activates the channel the first one
    // adds.
    DCH_VALUE dch{};
    dch.nodeno = u8(node);
    dch.brdno = u8(board);
    dch.spanno = u8(span);
    // Unlike addSpan, nothing is deactivated beforehand, and a refused add ends the chain with the
    // activation not tried. Both texts share values, so their placeholders must match.
    steps << withItem(step([=] { return OAM_pri_adddch(pri, cfg); }, Check::Checked, addText, values),
                      named(kDchItem, {pri.nodeno, pri.brdno, node, board, span}))
          << withItem(step([=] { return OAM_pri_activedch(pri, dch); }, Check::Checked, activeText, values),
                      named(kDchOnItem, {pri.nodeno, pri.brdno, node, board, span}));
}

}  // namespace schemesteps
