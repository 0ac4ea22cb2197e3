// The control channel of the mcsim program: a test or an operator changes
// the network while it runs, bends the next answers, pushes indications and
// drops the link, one command per line, one reply line per command ("ok ..."
// or "error: ..."). Control works on a Server in-process; ServeControl reads
// the lines from standard input or a local socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mcsim {

class Server;

class Control {
public:
    explicit Control(Server &server);

    // Runs one command line and returns its reply, without a newline. A
    // command that fails changes nothing.
    std::string execute(const std::string &line);
    // Set once "quit" ran.
    bool quitRequested() const { return quit_; }

    // Every command with its arguments and what it does, one per line (the
    // program's --help).
    static std::string usage();

private:
    Server &server_;
    bool quit_ = false;
};

// Where the commands come from: "stdin", or "unix:PATH" for a local stream socket.
struct ControlSource {
    bool stdinput = true;
    std::string path{};  // the socket's path when not stdinput
};
std::optional<ControlSource> ParseControlSource(std::string_view text);

enum class ControlEnd { Quit, Stopped };

// Reads commands from a source and writes each reply on its own line (to
// standard output for stdin, to the client otherwise). The socket is made
// with mode 0600 (a stale socket at the path is replaced), takes one client
// at a time and is removed again by the destructor.
class ControlChannel {
public:
    // Opens the source: the socket listens once this returns. Throws
    // std::system_error when it cannot be made.
    ControlChannel(Control &control, ControlSource source);
    ~ControlChannel();
    ControlChannel(const ControlChannel &) = delete;
    ControlChannel &operator=(const ControlChannel &) = delete;

    // Serves until "quit" ran or stopFd (-1: none) became readable. The end
    // of standard input ends nothing: the server goes on serving.
    ControlEnd serve(int stopFd);

private:
    void reply(int fd, const std::string &line) const;

    Control &control_;
    ControlSource source_;
    int listenFd_ = -1;
};

}  // namespace mcsim
