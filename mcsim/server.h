// mcsim: the stand-in MC. A TCP server that speaks the MC's side of the
// protocol to any number of library links at once, answers from a handler
// registry (one source file per family of messages) and a simulated network,
// and can be scripted to misbehave in every way a real MC or a bad network
// could. Everything it receives is checked and recorded.
//
//     mcsim::Server mc;                 // 127.0.0.1, ephemeral port
//     mc.start();
//     connect the library to mc.port() ...
//     mc.script({.mt = 0x1407, .ret = -301});
//     auto reg = mc.recorder().waitForRecord({.kind = mcsim::RecordKind::Received, .mt = 0x0120}, 2s);
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "network.h"
#include "recorder.h"
#include "timeline.h"
#include "wire.h"

namespace mcsim {

class Server;

// The MC's plain refusal: a request for a node or board it does not have
// (a removed one), or one it cannot read.
constexpr int16_t kRetRefused = -1;

// The answer a handler builds; the server sends it as MT|0x8000 with the
// request's SN unless a script says otherwise.
struct Reply {
    int16_t ret = 0;
    uint32_t rvr = 0;
    Writer body;              // what follows Ret
    bool silent = false;      // send nothing at all
    bool closeAfter = false;  // close the connection once the answer is out

    struct Later {
        Bytes frame;
        std::chrono::milliseconds delay{0};  // counted from the answer
    };
    std::vector<Later> later;  // further messages after the answer (indications and the like)

    void sendLater(Bytes frame, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        later.push_back({std::move(frame), delay});
    }
};

// One request being answered.
struct Call {
    Server &server;
    Network &network;
    ConnId conn;
    const Frame &request;
    Reply reply;
    bool silenced = false;  // a script holds the answer back

    // The answer, sent at once so what the handler sends next follows it;
    // nothing goes out for a silenced request.
    void answerNow(Bytes frame);
};

using Handler = std::function<void(Call &)>;

// How to bend the answers to one request type. Unset fields leave the
// handler's answer as it is.
struct Script {
    uint16_t mt = 0;              // request type
    bool everyRequest = false;    // any request but the link's own (register, keep-alive, login), whatever mt says
    ConnId conn = kAnyConn;       // one connection, or all
    uint32_t skip = 0;            // let this many matching requests pass untouched first
    int32_t times = -1;           // then act on this many (-1: for ever); spent scripts go away
    std::optional<int16_t> ret{};   // answer with this result
    std::optional<Bytes> body{};    // ... and this body after Ret
    std::chrono::milliseconds delay{0};
    bool silent = false;          // no answer (nor the close an answer would bring); with a ret
                                  // other than 0, refused too: an answer lost on its way
    std::optional<uint16_t> replyMt{};  // answer with a wrong type
    std::optional<uint32_t> replySn{};  // answer with a wrong or unknown SN
    uint32_t copies = 1;              // 2: the same answer twice
    bool carryOut = true;             // false: answered (ret, body) without carrying the request out
    std::optional<std::size_t> truncateTo{};  // cut the answer to this many bytes; Len follows the cut
};

// What happens to connections.
struct ConnPolicy {
    bool neverRead = false;       // accept, but never read a byte
    int32_t closeAfter = -1;      // close once this many messages came in (-1: never)
    bool resetOnClose = false;    // closes by mcsim end with RST instead of FIN
};

// The answer to API_REGISTER.
struct RegisterAnswer {
    int16_t ret = 0;
    uint8_t nodeType = 1;  // 1 accepts; anything else refuses the link for good
    uint8_t nodeNo = 0;
    uint8_t newConnection = 1;
};

// How sendRaw cuts its bytes into writes.
struct Chunking {
    std::size_t size = 0;  // bytes per write; 0: one write for everything
    std::chrono::microseconds gap{0};  // pause between writes
};

struct Options {
    std::string host = "127.0.0.1";
    uint16_t port = 0;             // 0: any free port; port() tells which
    int16_t defaultRet = 0;        // Ret of the bare answer to a request without a handler
    bool keepRecords = true;       // false: count only (long runs)
    std::function<void(const std::string &)> log{};  // one line per event, when set; called from any server thread
};

class Server {
public:
    explicit Server(Options options = {});
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Binds and starts listening; throws std::system_error when it cannot.
    void start();
    // Closes every connection and the listener and joins all threads.
    void stop();
    bool running() const { return running_; }
    uint16_t port() const { return port_; }
    const std::string &host() const { return options_.host; }

    // --- answers
    // Installs the handler of a request type (replacing the one there).
    void on(uint16_t mt, Handler handler);
    void off(uint16_t mt);
    bool hasHandler(uint16_t mt) const;
    void setDefaultRet(int16_t ret);
    int16_t defaultRet() const;
    void setRegisterAnswer(RegisterAnswer answer);
    RegisterAnswer registerAnswer() const;

    // --- scripting
    // Adds a script; the newest script for a connection wins over older ones,
    // and one for a single connection wins over one for all.
    uint32_t script(Script s);
    void removeScript(uint32_t id);
    void clearScripts();

    // --- connections
    std::vector<ConnId> connections() const;  // open ones, oldest first
    // Waits for the first connection numbered above after (connections are
    // numbered from 1 in the order they were accepted). Needs keepRecords.
    std::optional<ConnId> waitForConnection(std::chrono::milliseconds timeout, ConnId after = 0);
    void setNewConnectionPolicy(ConnPolicy policy);
    bool closeNow(ConnId conn);
    bool reset(ConnId conn);                  // close with RST
    bool closeAfter(ConnId conn, int32_t messages);  // counted from now
    bool pauseReading(ConnId conn, bool paused);
    // Closes the listener (connects are refused) or opens it again on the same port.
    bool refuseConnections(bool refuse);

    // --- sending on our own
    bool send(ConnId conn, Bytes frame, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    bool sendRaw(ConnId conn, Bytes bytes, Chunking chunking = {});
    // Makes everything still waiting for its time (delayed answers) due now,
    // in the order it would have gone; returns how many frames that was. A
    // test holds an answer with a long delay and lets it go when it is ready.
    std::size_t releaseDelayed();
    // Sends an indication and returns its SN (a fresh one unless given), or
    // nothing when the connection is gone. Its general response is checked
    // against it when it comes.
    std::optional<uint32_t> injectIndication(ConnId conn, uint16_t mt, std::span<const uint8_t> body,
                                             std::optional<uint32_t> sn = std::nullopt);
    // The verdict of the general response to an indication, waiting for it.
    std::optional<int16_t> waitGeneralResp(ConnId conn, uint16_t mt, uint32_t sn,
                                           std::chrono::milliseconds timeout) const;

    // --- what happened
    Recorder &recorder() { return recorder_; }
    const Recorder &recorder() const { return recorder_; }
    Network &network() { return network_; }
    // Work the MC does later by itself (ends of long operations, components
    // coming back after a reset); stop() drops what is still pending.
    Timeline &timeline() { return timeline_; }

private:
    struct Conn;
    struct Outgoing;
    struct ActiveScript {
        uint32_t id;
        Script s;
        uint32_t seen = 0;
        uint32_t used = 0;
    };

    void acceptLoop();
    void serveConn(const std::shared_ptr<Conn> &conn);
    void handleFrame(Conn &conn, std::span<const uint8_t> bytes);
    void validate(Conn &conn, const Frame &f);
    void answer(Conn &conn, const Frame &f);
    std::optional<Script> takeScript(ConnId conn, uint16_t mt);
    void queue(Conn &conn, Outgoing item, Clock::time_point due);
    std::shared_ptr<Conn> findConn(ConnId conn) const;
    void reapFinished();
    int openListener(uint16_t port);
    void note(RecordKind kind, ConnId conn, std::span<const uint8_t> bytes, std::string text);
    void log(const std::string &line) const;

    Options options_;
    Recorder recorder_;
    Network network_;
    Timeline timeline_;  // after network_: its jobs are gone before the network

    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    uint16_t port_ = 0;
    int listenFd_ = -1;
    int acceptWake_ = -1;
    std::thread acceptThread_;

    mutable std::mutex mu_;  // connections, policy, listener state
    std::condition_variable listenCv_;
    bool refuseWanted_ = false;
    bool refusing_ = false;
    bool listenError_ = false;
    ConnPolicy newPolicy_;
    ConnId nextConn_ = 1;
    std::map<ConnId, std::shared_ptr<Conn>> conns_;

    mutable std::mutex handlersMu_;
    std::unordered_map<uint16_t, Handler> handlers_;
    int16_t defaultRet_;
    RegisterAnswer registerAnswer_;

    std::mutex scriptsMu_;
    std::vector<ActiveScript> scripts_;
    uint32_t nextScript_ = 1;

    std::atomic<uint32_t> nextIndicationSn_{1};
};

}  // namespace mcsim
