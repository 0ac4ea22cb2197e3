#include "writes.h"

#include <algorithm>
#include <iterator>

#include "board_model.h"
#include "families.h"
#include "m3g_model.h"
#include "mc_model.h"
#include "net_model.h"
#include "opt_model.h"
#include "params_model.h"
#include "ss7_model.h"
#include "voip_model.h"

namespace mcsim {

namespace {

// A transparent message writes unless it asks a link's HDLC counters (node,
// board, type, then the sub-type).
bool TransXWrites(std::span<const uint8_t> body)
{
    if (body.size() < 5)
        return true;
    return static_cast<uint16_t>(body[3] << 8 | body[4]) != kTransXHdlcSubMt;
}

// Deletes of an SS7 entity travel as its set with a delete mark.
constexpr WriteRequest kWrites[] = {
    // Boards: stop, SNTP, firmware, routes, flash, second port, mixing, statistics reset, transparent messages.
    {kMtStopHd, "stop board"},
    {kMtSetSntp, "set SNTP"},
    {kMtExecTft, "file transfer"},
    {kMtUpdateFw, "update firmware"},
    {kMtAddRoute, "add route"},
    {kMtDelRoute, "delete routes"},
    {kMtCancelTft, "cancel file transfer"},
    {kMtFormatFlash, "format flash"},
    {kMtSetNet2Cfg, "set second port"},
    {kMtSetMix, "set mixing"},
    {kMtSetMixHigh, "set mixing (high boards)"},
    {kMtResetDevStatInfo, "reset statistics"},
    {kMtTransX, "transparent message", &TransXWrites},
    // Analogue gateway link and loop control, test message.
    {kMtAgSetLinkCtrl, "analogue link control"},
    {kMtAgSetLoopCtrl, "analogue loop control"},
    {kMtAgTestMsg, "analogue test message"},
    // Mother board: clock priorities and source, spans, loops, resets, activation, aliases.
    {kMtMbSetRcsp, "set clock priorities"},
    {kMtMbSetRcs, "set clock source"},
    {kMtMbSetSpanCfg, "set span"},
    {kMtMbSetSpanLoop, "set span loop-back"},
    {kMtMbSetChLoop, "set channel loop-back"},
    {kMtMbResetHd, "reset component"},
    {kMtMbActiveSpan, "activate or deactivate span"},
    {kMtMbSetSpanAlias, "set span alias"},
    // Device users; temperature and fan thresholds.
    {kMtAddUser, "add user"},
    {kMtDelUser, "delete user"},
    {kMtChangeUserPwd, "change password"},
    {kMtSetTempCfg, "set temperature thresholds"},
    {kMtSetFanCfg, "set fan thresholds"},
    // M3GC units.
    {kMtM3gcSetCfg, "set M3GC"},
    {kMtM3gcAddBrd, "add 3G board"},
    {kMtM3gcDelBrd, "delete 3G board"},
    {kMtM3gcSetH324, "set H.324M"},
    // Nodes and units: add, delete, activate, address.
    {kMtAddNode, "add node"},
    {kMtDelNode, "delete node"},
    {kMtActiveNode, "activate or deactivate node"},
    {kMtModifyNodeIp, "modify node address"},
    {kMtAddPrd, "add PRD"},
    {kMtDelPrd, "delete PRD"},
    {kMtActivePrd, "activate or deactivate PRD"},
    {kMtAddM3gc, "add M3GC"},
    {kMtDelM3gc, "delete M3GC"},
    {kMtActiveM3gc, "activate or deactivate M3GC"},
    // MC and PRD configuration, log life, first port, SIP trunk groups.
    {kMtSetMcImm, "set MC immediate"},
    {kMtSetMcDef, "set MC deferred"},
    {kMtSetLogLife, "set log life"},
    {kMtSetPrdImm, "set PRD immediate"},
    {kMtSetPrdDef, "set PRD deferred"},
    {kMtSetNet1Conn, "set first port link"},
    {kMtSetTrunkGrp, "set trunk group"},
    // Fibre board.
    {kMtOptSetFiberType, "set fibre type"},
    {kMtOptSetHoConfig, "set high order"},
    {kMtOptSetLoConfig, "set low-order path"},
    {kMtOptSetHoLoop, "set high-order loop-back"},
    {kMtOptSetLoLoop, "set low-order loop-back"},
    {kMtOptActiveLo, "activate low-order path"},
    {kMtOptDeactiveLo, "deactivate low-order path"},
    {kMtOptSetLoMode, "set low-order mode"},
    {kMtOptSetTransport, "set transport"},
    {kMtOptSetMap, "set fibre map"},
    // Parameter lists.
    {kMtSetNodeParms, "set node parameters"},
    {kMtSetMcImmParms, "set MC immediate parameters"},
    {kMtSetMcDefParms, "set MC deferred parameters"},
    {kMtSetPrdDefParms, "set PRD deferred parameters"},
    // PRI D-channels, gateway addresses, SIP stacks and filters.
    {kMtAddDch, "add D-channel"},
    {kMtModifyDch, "modify D-channel"},
    {kMtDelDch, "delete D-channel"},
    {kMtActiveDch, "activate or deactivate D-channel"},
    {kMtXoipSetGw, "set gateway"},
    {kMtSipDeactiveStack, "deactivate SIP stack"},
    {kMtSipActiveStack, "activate SIP stack"},
    {kMtSipSetConfig, "set SIP"},
    {kMtSipSetAllowList, "set SIP allow list"},
    {kMtSipActiveFilter, "activate SIP filter"},
    {kMtSipDeactiveFilter, "deactivate SIP filter"},
    {kMtSipSetConfigEx, "set SIP (extended)"},
    // SS7 entities and circuit maintenance.
    {kMtSs7SetStack, "set or delete SS7 stack"},
    {kMtSs7SetLinkSet, "set or delete SS7 link set"},
    {kMtSs7SetLink, "set or delete SS7 link"},
    {kMtSs7Cgu, "unblock circuit group"},
    {kMtSs7SetCic, "set or delete CIC group"},
    {kMtSs7SetClli, "set CLLI"},
    {kMtSs7Active, "activate SS7 entity"},
    {kMtSs7Deactive, "deactivate SS7 entity"},
    {kMtSs7Cgb, "block circuit group"},
    {kMtSs7Grs, "reset circuit group"},
    {kMtSs7SetRouteSet, "set or delete SS7 route set"},
    {kMtSs7SetRoute, "set or delete SS7 route"},
    {kMtSs7EnbAlarm, "SS7 alarm switches"},
};

}  // namespace

std::span<const WriteRequest> WriteRequests() { return kWrites; }

const WriteRequest *WriteRequestOf(uint16_t mt)
{
    const auto it = std::find_if(std::begin(kWrites), std::end(kWrites), [mt](const WriteRequest &w) { return w.mt == mt; });
    return it == std::end(kWrites) ? nullptr : &*it;
}

bool IsWrite(uint16_t mt, std::span<const uint8_t> body)
{
    const WriteRequest *w = WriteRequestOf(mt);
    return w && (!w->writes || w->writes(body));
}

}  // namespace mcsim
