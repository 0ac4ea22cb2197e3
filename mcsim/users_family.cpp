// Device users of a node. The model keeps each password field as it came,
// scrambled; a read sends it back the same way. The whole list goes out in
// pieces of kUsersPerMessage: the reply to GET_USER with end flag 0, then
// USER_INFO indications, the last with end flag 1.
#include "families.h"
#include "server.h"

#include "runtime/scramble.h"

#include <algorithm>

namespace mcsim {

namespace {

constexpr std::size_t kNameSize = 10;
constexpr std::size_t kPwdSize = pwdscramble::kFieldSize;

struct UserReq {
    uint8_t node = 0;
    std::string name;
    std::array<uint8_t, kPwdSize> pwd{};
    uint8_t priority = 0;
};

// node, name[10], then the password and priority when the request has them.
UserReq Decode(const Frame &f, bool withPwd, bool withPriority, bool &ok)
{
    Reader r(f.body());
    UserReq q;
    q.node = r.u8();
    q.name = r.text(kNameSize);
    if (withPwd) {
        const auto p = r.bytes(kPwdSize);
        std::copy(p.begin(), p.end(), q.pwd.begin());
    }
    if (withPriority)
        q.priority = r.u8();
    ok = r.ok();
    return q;
}

auto FindUser(Node &node, const std::string &name)
{
    return std::find_if(node.users.begin(), node.users.end(), [&](const DevUser &u) { return u.name == name; });
}

void PutUser(Writer &w, const DevUser &u) { w.text(u.name, kNameSize).bytes(u.pwd).u8(u.priority); }

// Runs change on the request's node; the answer's result is what it returns.
template <class Change>
void Edit(Call &call, bool withPwd, bool withPriority, Change change)
{
    bool ok = false;
    const UserReq q = Decode(call.request, withPwd, withPriority, ok);
    int16_t ret = kRetRefused;
    if (ok)
        call.network.updateNode(q.node, [&](Node &node) { ret = change(node, q); });
    call.reply.ret = ret;
}

void AddUser(Call &call)
{
    Edit(call, true, true, [](Node &node, const UserReq &q) -> int16_t {
        if (q.name.empty())
            return kRetRefused;
        if (FindUser(node, q.name) != node.users.end())
            return kRetUserExists;
        if (node.users.size() >= kMaxUsers)
            return kRetUsersFull;
        node.users.push_back(DevUser{q.name, q.pwd, q.priority});
        return 0;
    });
}

void DelUser(Call &call)
{
    Edit(call, false, false, [](Node &node, const UserReq &q) -> int16_t {
        const auto it = FindUser(node, q.name);
        if (it == node.users.end())
            return kRetNoSuchUser;
        node.users.erase(it);
        return 0;
    });
}

void ChangePwd(Call &call)
{
    Edit(call, true, false, [](Node &node, const UserReq &q) -> int16_t {
        const auto it = FindUser(node, q.name);
        if (it == node.users.end())
            return kRetNoSuchUser;
        it->pwd = q.pwd;
        return 0;
    });
}

// The reply and the indications are queued here, in order; the server's
// own answer is suppressed so that it cannot overtake them.
void GetUser(Call &call)
{
    bool ok = false;
    const UserReq q = Decode(call.request, false, false, ok);
    const std::optional<Node> node = ok ? call.network.node(q.node) : std::nullopt;
    if (!node) {
        call.reply.ret = kRetRefused;
        return;
    }
    std::vector<DevUser> list;
    if (q.name.empty()) {
        list = node->users;
    } else {
        const auto it = std::find_if(node->users.begin(), node->users.end(),
                                     [&](const DevUser &u) { return u.name == q.name; });
        if (it == node->users.end()) {
            call.reply.ret = kRetNoSuchUser;
            return;
        }
        list.push_back(*it);
    }
    const std::size_t pieces = std::max<std::size_t>(1, (list.size() + kUsersPerMessage - 1) / kUsersPerMessage);
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::size_t from = p * kUsersPerMessage;
        const std::size_t to = std::min(list.size(), from + kUsersPerMessage);
        const uint8_t end = p + 1 == pieces ? 1 : 0;
        Writer w;
        if (p == 0) {
            w.u8(end);
            for (std::size_t i = from; i < to; ++i)
                PutUser(w, list[i]);
            call.answerNow(EncodeResponse(kMtGetUser | 0x8000, call.request.sn, 0, w.data()));
            continue;
        }
        w.u8(q.node).u8(end);
        for (std::size_t i = from; i < to; ++i)
            PutUser(w, list[i]);
        call.server.injectIndication(call.conn, kMtUserInfo, w.data());
    }
    call.reply.silent = true;
}

}  // namespace

void InstallUsersFamily(Server &server)
{
    server.on(kMtAddUser, AddUser);
    server.on(kMtDelUser, DelUser);
    server.on(kMtChangeUserPwd, ChangePwd);
    server.on(kMtGetUser, GetUser);
}

}  // namespace mcsim
