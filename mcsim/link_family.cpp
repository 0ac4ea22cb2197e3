// The link messages every connection exchanges with the MC.
#include "families.h"
#include "runtime/framing.h"
#include "server.h"

namespace mcsim {

std::optional<RegisterRequest> DecodeRegister(std::span<const uint8_t> message)
{
    Reader r(message);
    r.skip(kHeadSize);
    RegisterRequest reg;
    reg.clientKind = r.u8();
    reg.reserved = r.u8();
    reg.processId = r.u32();
    reg.keepAliveFactor = r.u8();
    if (!r.ok())
        return std::nullopt;
    return reg;
}

void InstallLinkFamily(Server &server)
{
    server.on(MT_API_REGISTER, [](Call &call) {
        const RegisterAnswer a = call.server.registerAnswer();
        call.reply.ret = a.ret;
        call.reply.body.u8(a.nodeType).u8(a.nodeNo).u8(a.newConnection);
    });
    // The keep-alive answer is the bare result.
    server.on(MT_API_KEEP_ALIVE, [](Call &) {});
    // Unregistering ends the connection from our side once the answer is out,
    // so a library that waits for the close is not left hanging.
    server.on(MT_API_UNREG, [](Call &call) { call.reply.closeAfter = true; });
}

}  // namespace mcsim
