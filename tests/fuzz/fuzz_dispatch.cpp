// Arbitrary received messages through the dispatcher: the response check,
// the completion, the handlers of the table and the length rules must never
// read beyond what was received nor write anywhere but into a waiting
// caller's own variables.
//
// Input: byte 0 picks the slot states, the rest is the message (its Len is
// set to match, as the link guarantees). Its SN is folded onto a small pool,
// a few numbers past its end included.
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/requestpath.h"
#include "runtime/snqueue.h"
#include "runtime/wtresptab.h"

#include "../integration/copy_answer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kSlots = 32;
constexpr uint16_t kSems = 4;
constexpr uint32_t kCanary = 0x5A5A5A5A;

// Request types the slots are taken for: link messages, a test type and a
// few of the MC's, so that both matching and mismatching answers occur. The
// MC's are ones answered by the result alone: a handler that copies expects
// its export's own context, which these plain slots do not hold.
constexpr uint16_t kReqTypes[] = {MT_API_KEEP_ALIVE, MT_API_REGISTER, MT_API_UNREG, 0x15F1,
                                  0x1401,            0x1473,          0x140A,       0x140B};

// An indication handler that answers (the link has no send queue: refused quietly).
int IndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    WtRespTab().SendGeneralResp(link, r.I8(), r.MT(), r.SN());
    return 0;
}

// A response handler of the usual shape: check, then copy through the context.
const MSG_HANDLER_ENTRY kCopyRow{0x95F1, 18, &CopyU32Answer};
const MSG_HANDLER_ENTRY kIndRow{0x15F2, 13, &IndHandler};

SnQueue *g_snq = nullptr;
uint32_t *g_out[kSlots];

void SetUpOnce()
{
    // The response check prints every mismatch; keep the fuzzer's output readable.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    if (H2N_LoadBuiltinLayouts() != 0)
        std::abort();
    g_snq = new SnQueue;
    if (g_snq->Create(kSlots) != 0)
        std::abort();
    COWtRespTab &tab = WtRespTab();
    tab.SetSnQueue(g_snq);
    if (tab.Create(kSlots, kSems) != 0)
        std::abort();
    WtResp_SetHandler(kCopyRow.MT, &kCopyRow);
    WtResp_SetHandler(kIndRow.MT, &kIndRow);
    for (uint32_t i = 0; i < kSlots; ++i)
        g_out[i] = new uint32_t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = (SetUpOnce(), true);
    (void)ready;
    if (size < 1 + sizeof(MSG_HEAD) || size > 1 + WAIT_MSG_MAX)
        return 0;
    COWtRespTab &tab = WtRespTab();
    const uint8_t pick = data[0];

    // Numbers 0 .. kSlots/2 - 1 are taken (synchronous, held or asynchronous,
    // by the input's choice), the rest are free.
    uint16_t sems[kSlots];
    for (uint32_t i = 0; i < kSlots; ++i) {
        sems[i] = WAIT_NO_SEM;
        *g_out[i] = kCanary;
    }
    for (uint32_t i = 0; i < kSlots / 2; ++i) {
        uint32_t sn = 0;
        if (g_snq->Get(&sn, kReqTypes[(i + pick) % std::size(kReqTypes)]) != 0 || sn != i)
            std::abort();
        WAIT_SLOT *slot = tab.GetSlot(sn);
        slot->ctx = WAIT_CTX{};
        slot->ctx.pOut = g_out[sn];
        slot->ctx.SN = sn;
        const uint8_t kind = static_cast<uint8_t>((pick >> (i % 7)) & 3);
        if (kind == 0 && tab.AllocSem(&sems[sn]) == 0)
            tab.WaitSem(sems[sn], 0);
        COWtRespTab::SetSlotSem(slot, sems[sn]);
        COWtRespTab::SetSlotState(slot, kind == 0 ? SLOT_SYNC : kind == 1 ? SLOT_ASYNC : SLOT_HELD);
        slot->ctx.async = kind == 1;
    }

    uint8_t msg[WAIT_MSG_MAX];
    const uint32_t len = static_cast<uint32_t>(size - 1);
    std::memcpy(msg, data + 1, len);
    const uint16_t lenField = NetSwap16(static_cast<uint16_t>(len - MSG_LEN_FIELD_SIZE));
    std::memcpy(msg, &lenField, sizeof lenField);
    uint32_t sn;
    std::memcpy(&sn, msg + 4, sizeof sn);
    sn = NetSwap32(NetSwap32(sn) % (kSlots + 8));
    std::memcpy(msg + 4, &sn, sizeof sn);

    tab.DispatchMsg(1, msg, len);

    // Only the answered number's own variable may have changed.
    const uint32_t target = NetSwap32(sn);
    for (uint32_t i = 0; i < kSlots; ++i)
        if (i != target && *g_out[i] != kCanary)
            std::abort();

    for (uint32_t i = 0; i < kSlots; ++i) {
        if (g_snq->InUse(i)) {
            COWtRespTab::SetSlotState(tab.GetSlot(i), SLOT_RELEASED);
            g_snq->Free(i);
        }
        if (sems[i] != WAIT_NO_SEM)
            tab.FreeSem(sems[i]);
    }
    // Start the next input from a fresh pool order: drain and refill.
    uint32_t n;
    while (g_snq->FreeCount() != 0 && g_snq->Get(&n, 1) == 0) {
    }
    for (uint32_t i = 0; i < kSlots; ++i)
        g_snq->Free(i);
    if (tab.FreeSemCount() != kSems)
        std::abort();
    return 0;
}
