// Answers to the link's own messages: the registration and the keep-alive.
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/producers.h"
#include "runtime/wtresptab.h"

namespace {

int OnRegisterResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    API_REG_RESP resp;
    if (H2N_ConvertChecked("API_REG_RESP", msg, len, &resp, MSG_NET_TO_HOST) != 1)
        return WAIT_RET_MALFORMED;

    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    // Only the answer to this link's pending registration may change it.
    if (tab.CheckResp(link, resp.Resp) != 0)
        return 0;

    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE | LOG_LINK(link),
                "NetCom[0x%x] >>> (MT=0x%x, SN=%lu) NodeNo=%d, NodeType=%d, NewConnection=%d, "
                "API_REGISTER response ret=%d. \r\n",
                OMcCom_GetSocket(link), resp.Resp.Head.MT, static_cast<unsigned long>(resp.Resp.Head.SN),
                resp.NodeNo, resp.NodeType, resp.NewConnection, resp.Resp.Ret);

    if (resp.NodeType == API_NODE_TYPE_ACCEPT) {
        // Usable before anyone hears of it: a consumer may call an export on link-OK.
        OMcCom_SetRegState(link, LINK_REG_ACCEPTED);
        OApi_PutLinkOk(link);
        if (NodePollFn poll = WtResp_GetNodePoll())
            poll(link, 255, 1, OLog_FilterByte(LOG_FLT_BRDPOLL));
    } else {
        // The link-fail event that follows says what the refusal said.
        OMcCom_SetRegState(link, LINK_REG_REFUSED, resp.NodeType, resp.Resp.Ret);
        OMcCom_NoReconnect(link);
    }
    return 0;
}

int OnKeepAliveResp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    const MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    // A stray answer must not keep a dead link alive.
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    OMcCom_CountKeepAlive(link);
    return 0;
}

constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MT_KEEP_ALIVE_RESP, static_cast<uint16_t>(H2N_RowSize("KEEP_ALIVE_RESP")), &OnKeepAliveResp},
    {MT_API_REG_RESP, static_cast<uint16_t>(H2N_RowSize("API_REG_RESP")), &OnRegisterResp},
};
static_assert(H2N_RowSize("API_REG_RESP") == sizeof(API_REG_RESP));

}  // namespace

const MSG_HANDLER_TABLE g_LinkHandlers = {kRows, std::size(kRows)};
