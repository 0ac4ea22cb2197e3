// Device users of a node: add, delete, change a password, and read one user
// or all of them. Passwords go out scrambled (runtime/scramble.h) and never
// reach the log. The reads are a long operation on the node's user-list
// record: the MC answers with one reply and, for the whole list, further
// USER_INFO indications until the last one says so.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"

#include "runtime/errors.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/longop.h"
#include "runtime/netcom.h"
#include "runtime/scramble.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include "operations/op_helpers.h"

#include <telvord.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr int kNodes = OAM_MAX_NODES;
constexpr uint16_t kMtGetUser = 0x1441;
constexpr uint16_t kMtUserInfo = 0x1442;
constexpr char kPwdMask[] = "********";

// CollectUsers sizes its rows by the USER_ constants while the requests use the OAM_ ones. The
// items are passed on as raw rows of USER_TEXT_SIZE bytes, so both sets and the struct have to
// agree byte for byte.
static_assert(USER_TEXT_SIZE == sizeof(USER_TEXT) && USER_NAME_SIZE == OAM_USER_NAME_SIZE &&
              USER_PWD_SIZE == OAM_USER_PWD_SIZE && USERLIST_MAX == OAM_USERLIST_MAX);
static_assert(pwdscramble::kFieldSize == OAM_USER_PWD_SIZE);

#pragma pack(push, 1)
struct AddUserReq {
    MSG_HEAD h;
    uint8_t node;
    char name[OAM_USER_NAME_SIZE];
    uint8_t pwd[OAM_USER_PWD_SIZE];
    uint8_t priority;
};
struct ChangePwdReq {
    MSG_HEAD h;
    uint8_t node;
    char name[OAM_USER_NAME_SIZE];
    uint8_t pwd[OAM_USER_PWD_SIZE];
};
// DEL_USER and GET_USER.
struct UserNameReq {
    MSG_HEAD h;
    uint8_t node;
    char name[OAM_USER_NAME_SIZE];
};
#pragma pack(pop)
// MSG_HEAD takes 12 bytes, so ADD_USER is 12 + 1 + 10 + 8 + 1 = 32; the password change lacks the
// priority byte and comes to 31. A struct changed without its layout row stops the build here.
static_assert(sizeof(AddUserReq) == H2N_RowSize("ADD_USER") && sizeof(AddUserReq) == 32);
static_assert(sizeof(ChangePwdReq) == H2N_RowSize("CHANGE_USER_PASSWD") && sizeof(ChangePwdReq) == 31);
static_assert(sizeof(UserNameReq) == H2N_RowSize("DEL_USER") && sizeof(UserNameReq) == H2N_RowSize("GET_USER") &&
              sizeof(UserNameReq) == 23);

// Takes the caller's int before it is narrowed to uint8_t: 256 would otherwise turn into node 0
// and pass.
bool NodeOk(int n) { return n >= 0 && n < kNodes; }
// 1 to 9 characters.
bool NameOk(const char *s) { return s && s[0] != '\0' && strnlen(s, OAM_USER_NAME_SIZE) < OAM_USER_NAME_SIZE; }
// 0 to 7 characters.
bool PwdOk(const char *s) { return s && strnlen(s, OAM_USER_PWD_SIZE) < OAM_USER_PWD_SIZE; }
// What the params lines show for a password.
const char *PwdShown(const char *s) { return s ? kPwdMask : "NULL"; }

// Callers checked the length: the copy is NUL-padded to the field.
template <size_t N, class Ch>
void FillText(Ch (&field)[N], const char *s)
{
    // Clearing first and copying at most N - 1 bytes leaves a NUL at the end whatever s holds: a
    // 10-byte name field takes up to 9 characters. A null s gives an all-zero field.
    std::memset(field, 0, N);
    if (s)
        std::memcpy(field, s, strnlen(s, N - 1));
}

void FillPwd(uint8_t (&field)[OAM_USER_PWD_SIZE], const char *pwd)
{
    // The field is padded before it is scrambled, because Scramble works on the full fixed-size
    // field and not on a string. In the other order the clear text would overwrite the scrambled
    // bytes.
    FillText(field, pwd);
    pwdscramble::Scramble(field);
}

// ---- User-list answers ---------------------------------------------------------------

// Hands a message's items to the user-list record of (link, node), each
// with its password back in clear. More items than a list can hold are
// never looked at.
void CollectUsers(uint8_t link, uint8_t node, int32_t result, uint8_t endFlag, MsgReader &r, uint32_t items)
{
    // n is both the loop count and the bound of buf's row index, so the ceiling given to Clamp has
    // to match buf's first dimension.
    const uint32_t n = r.Clamp(items, USER_TEXT_SIZE, USERLIST_MAX);
    uint8_t buf[USERLIST_MAX][USER_TEXT_SIZE] = {};
    for (uint32_t i = 0; i < n; ++i) {
        r.Bytes(buf[i], USER_TEXT_SIZE);
        uint8_t pwd[USER_PWD_SIZE];
        // The password sits right behind the name in an item. It goes through an array of the
        // exact field size and back into its row; the rest of the row stays as received.
        std::memcpy(pwd, buf[i] + USER_NAME_SIZE, sizeof pwd);
        pwdscramble::Unscramble(pwd);
        std::memcpy(buf[i] + USER_NAME_SIZE, pwd, sizeof pwd);
    }
    // The rows lie back to back, so one pointer and n describe them. The call is made for n = 0
    // too: the record still needs the result and the end flag.
    OApi_EvtMgr().AddUsers(link, node, result, endFlag, n, &buf[0][0]);
    std::memset(buf, 0, sizeof buf);
}

// GET_USER's reply: end flag and items; it ends a one-user read.
int GetUserReplyHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    // Held until the handler returns, so slot is looked up and read under one lock, and AddUsers
    // runs with the table locked. Nothing called from here may wait for a thread that needs this
    // table.
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot)
        return 0;
    // The reply names no node; ReadUsers left it in the call's context before sending. USER_INFO
    // carries a node byte of its own instead.
    const uint8_t node = slot->ctx.node;
    OpAnswerLog log(kOpMb, "mb_getuserinfo", link, slot->ctx);
    int32_t ret = r.Ret();
    if (ret != 0)
        log.fail(static_cast<int16_t>(ret));
    else
        log.ok();
    if (node >= kNodes)
        return 0;
    const int32_t lenField = r.Len();
    r.SkipRespHead();
    const uint8_t endFlag = r.U8();
    // The record is closed with an error, end flag 1 and no items, so that a caller in WaitUserOp
    // gets an outcome. A short reply that has an error result goes on below and passes that error
    // to the record.
    if (!r.Ok() && ret == 0) {
        // Not even the end flag: the read cannot go on.
        OApi_EvtMgr().AddUsers(link, node, WAIT_RET_MALFORMED, 1, 0, nullptr);
        return 0;
    }
    if (r.Ok() && (lenField - 13) % static_cast<int32_t>(USER_TEXT_SIZE) != 0)
        OLog_Printf(&g_OamLog, log.level(true), "<ERROR> MRP_QueryUser size is invalid: %d\n", lenField);
    // Len counts 13 bytes besides the items, the end flag among them: 13 + 2 * USER_TEXT_SIZE
    // gives 2 items, and the division drops a partial one. Testing > 13 first keeps a negative
    // difference from becoming a huge unsigned count.
    const uint32_t items = lenField > 13 ? static_cast<uint32_t>(lenField - 13) / USER_TEXT_SIZE : 0;
    CollectUsers(link, node, ret, endFlag, r, items);
    return 0;
}

// USER_INFO: further pieces of a list.
int UserInfoIndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    const int32_t lenField = r.Len();
    r.SkipMsgHead();
    const uint8_t node = r.U8();
    const uint8_t endFlag = r.U8();
    const bool refused = node >= kNodes || !r.Ok();
    // The MC is answered before the items are handled. A node out of range, or a message too short
    // for node and end flag, is rejected and leaves the record alone.
    WtRespTab().SendGeneralResp(link, refused ? GENERAL_RESP_REJECT : GENERAL_RESP_OK, r.MT(), r.SN());
    if (refused)
        return 0;
    if ((lenField - 12) % static_cast<int32_t>(USER_TEXT_SIZE) != 0)
        std::printf("<ERROR> MFP_UserInfo size is invalid: %d\n", lenField);
    // Here 12 bytes are not items: 10 counted for the head, then node and end flag. The reply has
    // a longer head but no node, which makes 13.
    const uint32_t items = lenField > 12 ? static_cast<uint32_t>(lenField - 12) / USER_TEXT_SIZE : 0;
    CollectUsers(link, node, 0, endFlag, r, items);
    return 0;
}

constexpr MSG_HANDLER_ENTRY kUserRows[] = {
    // Short replies reach the handler too: it has to end the read.
    {MsgRespType(kMtGetUser), sizeof(MSG_HEAD), GetUserReplyHandler},
    {kMtUserInfo, sizeof(MSG_HEAD) + 2, UserInfoIndHandler},
};

// ---- The reads ---------------------------------------------------------------------------

// One worker for both reads, after the params line; usernump null is the
// one-user read.
int ReadUsers(OpCall &c, int n, const char *usernamep, int32_t *usernump, USER_TEXT *userinfop, int mode)
{
    const bool all = usernump != nullptr;
    if (!all && (!NodeOk(n) || !userinfop || !NameOk(usernamep)))
        return c.invalid("ucNodeNo >= %d || userinfop == NULL || usernamep == NULL || usernamep == '' || strlen "
                         "overflow \r\n",
                         kNodes);
    if (all && (!NodeOk(n) || !userinfop))
        return c.invalid("ucNodeNo >= %d || userinfop == NULL || usernump == NULL\r\n", kNodes);
    if (!c.linkOk())
        return -1;
    const uint8_t link = OApi_CurrentMc();
    const auto node = static_cast<uint8_t>(n);
    COEvtMgr &em = OApi_EvtMgr();
    // The record is reserved before the request goes out, since the answer's handler delivers into
    // it. It takes the caller's pointers, so with a nonzero mode they must stay valid after this
    // function returns, until the read has ended.
    if (em.BeginUserOp(link, node, usernump, userinfop, static_cast<uint32_t>(mode)) != 0) {
        const int32_t err = OApi_GetLastErr();
        if (err == OAM_ERR_BUSY)
            return c.fail(err, "invalid status. \r\n");
        return c.fail(err, "LinkLost. \r\n");
    }
    UserNameReq req;
    OpInitReq(req, kMtGetUser);
    req.node = node;
    if (!all)
        FillText(req.name, usernamep);
    // Must be set before the send: GetUserReplyHandler finds the record through it.
    c.ctx().node = node;
    const int r = OApi_SendAndWait(link, kMtGetUser, H2N_ROW("GET_USER"), &req, sizeof req, &c.slot(), SEND_ASYNC, 0);
    if (r != 0) {
        // Nothing will answer: the record is free again at once.
        em.AbortUserOp(link, node);
        if (r == SEND_TIMEUP)
            return c.fail(OAM_ERR_TIMEOUT, "time out. \r\n");
        // Only the low 16 bits of mode decide: 0x10000 counts as 0 and the call waits. With a
        // nonzero mode the caller gets the last error itself, otherwise OAM_ERR_UNKNOWN.
        if (static_cast<uint16_t>(mode) != 0)
            return c.fail(OApi_GetLastErr(), "time out. \r\n");
        return c.fail(OAM_ERR_UNKNOWN, "Unknown error. \r\n");
    }
    // 0 means here that the request is on its way, not that the users have arrived.
    if (static_cast<uint16_t>(mode) != 0)
        return 0;
    // The answer's handler writes the outcome line.
    return em.WaitUserOp(link, node);
}

}  // namespace

// A const at namespace scope is local to its file unless declared extern first; this line lets
// other files link to the table.
extern const MSG_HANDLER_TABLE g_MbUserHandlers;
const MSG_HANDLER_TABLE g_MbUserHandlers = {kUserRows, std::size(kUserRows)};

extern "C" {

OAM_EXPORT int OAM_mb_adduser(int n, const char *usernamep, const char *passwordp, uint8_t priority)
{
    OpCall c(kOpMb, "mb_adduser");
    c.params("n=%d, usernamep=%s, passwordp=%s, priority=%d \r\n", n, OpStr(usernamep), PwdShown(passwordp), priority);
    if (!NodeOk(n) || !NameOk(usernamep) || !PwdOk(passwordp))
        return c.invalid("nodeno >= %d || usernamep == NULL || passwordp == NULL || strlen overflow \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    AddUserReq req;
    OpInitReq(req, 0x143E);
    req.node = static_cast<uint8_t>(n);
    FillText(req.name, usernamep);
    FillPwd(req.pwd, passwordp);
    req.priority = priority;
    return OpSimpleSet(c, H2N_ROW("ADD_USER"), req);
}

OAM_EXPORT int OAM_mb_deluser(int n, const char *usernamep)
{
    OpCall c(kOpMb, "mb_deluser");
    c.params("n=%d, usernamep=%s \r\n", n, OpStr(usernamep));
    if (!NodeOk(n) || !NameOk(usernamep))
        return c.invalid("nodeno >= %d || usernamep == NULL || usernamep == '' || strlen overflow \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    UserNameReq req;
    OpInitReq(req, 0x143F);
    req.node = static_cast<uint8_t>(n);
    FillText(req.name, usernamep);
    return OpSimpleSet(c, H2N_ROW("DEL_USER"), req);
}

OAM_EXPORT int OAM_mb_changeuserpwd(int n, const char *usernamep, const char *passwordp)
{
    OpCall c(kOpMb, "mb_changeuserpwd");
    c.params("n=%d, usernamep=%s, passwordp=%s \r\n", n, OpStr(usernamep), PwdShown(passwordp));
    if (!NodeOk(n) || !NameOk(usernamep) || !PwdOk(passwordp))
        return c.invalid(
            "nodeno >= %d || usernamep == NULL || usernamep == '' || passwordp == NULL || strlen overflow \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    ChangePwdReq req;
    OpInitReq(req, 0x1440);
    req.node = static_cast<uint8_t>(n);
    FillText(req.name, usernamep);
    FillPwd(req.pwd, passwordp);
    return OpSimpleSet(c, H2N_ROW("CHANGE_USER_PASSWD"), req);
}

OAM_EXPORT int OAM_mb_getuserinfo(int n, const char *usernamep, USER_TEXT *userinfop, int mode, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getuserinfo", OpLogFlag(logflag));
    c.params("n=%d, usernamep=%s, userinfop=0x%x, mode=0x%x \r\n", n, OpStr(usernamep), P32(userinfop),
             OpMode16(mode));
    return ReadUsers(c, n, usernamep, nullptr, userinfop, mode);
}

OAM_EXPORT int OAM_mb_getalluserinfo(int n, int32_t *usernump, USER_TEXT *userinfop, int mode, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getalluserinfo", OpLogFlag(logflag));
    c.params("n=%d, usernump=0x%x, userinfop=0x%x, mode=0x%x \r\n", n, P32(usernump), P32(userinfop), OpMode16(mode));
    // ReadUsers takes a null usernump as the sign of a one-user read, so it has to be refused
    // here, with the text that belongs to the list read.
    if (!usernump)
        return c.invalid("ucNodeNo >= %d || userinfop == NULL || usernump == NULL\r\n", kNodes);
    return ReadUsers(c, n, nullptr, usernump, userinfop, mode);
}

}  // extern "C"
