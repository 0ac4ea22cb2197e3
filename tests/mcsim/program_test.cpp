// The mcsim program: ready line, a demo network, a clean end on a signal or
// quit, commands on standard input, --help.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "control.h"
#include "raw_client.h"

// Runs the built mcsim binary as a child process and judges it from outside, by its output, exit
// status and TCP behaviour. Program owns the child and the two pipes to its standard input and
// output. A test usually reads the ready line first, since with port 0 the real port is known only
// from there, then connects a RawClient and finally calls end(). Exit status 0 means a normal end,
// 2 refused arguments and 1 a control socket that could not be made.
extern char **environ;

namespace {

using namespace mcsim_test;

// The program sits in the build tree beside the tests: <build>/mcsim/mcsim.
std::string ProgramPath()
{
    // Goes up from the test binary's directory to the build root: <build>/tests/x leads to
    // <build>/mcsim/mcsim, whatever the working directory is.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "mcsim" / "mcsim").string();
}

// Owns one child process; whatever end() has not collected is killed and reaped by the destructor,
// so a failed assertion leaves no process behind.
class Program {
public:
    explicit Program(std::vector<std::string> args)
    {
        int out[2], in[2];
        // Close-on-exec keeps the original pipe ends out of the child. The copies made by dup2
        // below do not carry the flag, so the child holds just its standard input and output.
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        if (::pipe2(in, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
        const std::string path = ProgramPath();
        std::vector<char *> argv{const_cast<char *>(path.c_str())};
        for (auto &a : args)
            argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), &fa, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        ::close(in[0]);
        // The child's ends are closed in this process by now, so reading out_ meets end of file
        // once the program exits, and closing in_ gives the program end of input.
        out_ = out[0];
        in_ = in[1];
    }

    ~Program()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            ::close(out_);
        closeInput();
    }

    // False after a failed pipe or spawn, and again once end() has collected the process.
    bool started() const { return pid_ > 0; }

    // Writes to the program's standard input.
    bool write(const std::string &text)
    {
        // A short write counts as failure, so true means the whole command is in the pipe.
        return in_ >= 0 && ::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    void closeInput()
    {
        if (in_ >= 0)
            ::close(in_);
        // Keeps the destructor from closing the descriptor a second time and makes later writes
        // return false.
        in_ = -1;
    }

    // Everything the program prints until it closes its output.
    std::string readAll(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string text;
        char buf[4096];
        for (;;) {
            // Recomputed each round, so timeout bounds the whole call and not each wait.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return text;
            const ssize_t n = ::read(out_, buf, sizeof buf);
            // End of file and a timeout both return the text so far; the caller cannot tell them
            // apart here.
            if (n <= 0)
                return text;
            text.append(buf, static_cast<std::size_t>(n));
        }
    }

    // The first line the program prints, waiting up to timeout.
    std::string readLine(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string line;
        char ch;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return line;
            // Reads one byte at a time so that nothing after the newline is taken from the next
            // call. The newline is dropped, so an empty result can mean an empty line, end of
            // output or a timeout.
            if (::read(out_, &ch, 1) != 1 || ch == '\n')
                return line;
            line += ch;
        }
    }

    // Sends sig (none for 0) and waits for the end: the exit status, or -1
    // when it did not end in time.
    int end(int sig, std::chrono::milliseconds timeout)
    {
        // A pidfd becomes readable when the process ends, which lets poll wait for the exit with a
        // time limit that plain waitpid does not offer.
        const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd < 0 || (sig != 0 && ::kill(pid_, sig) != 0))
            return -1;
        pollfd p{pidfd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
        ::close(pidfd);
        // pid_ stays set on a timeout, so the destructor still kills the process.
        if (ready != 1)
            return -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once reaped, the number may be given to another process, so the destructor must not
        // signal it.
        pid_ = -1;
        // Death by a signal shows as 128 plus its number, as in a shell: SIGKILL gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int in_ = -1;
};

// The port of a "mcsim ready on 127.0.0.1:PORT" line; 0 when the line is not one.
uint16_t ReadyPort(const std::string &ready)
{
    const std::string prefix = "mcsim ready on 127.0.0.1:";
    if (ready.rfind(prefix, 0) != 0)
        return 0;
    const int port = std::atoi(ready.c_str() + prefix.size());
    // Text that is not a number comes out of atoi as 0, and a value such as 70000 is turned into 0
    // as well.
    return port > 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0;
}

TEST(McsimProgram, ServesTheDemoAndEndsCleanlyOnASignal)
{
    // A new process for each signal, as the first one has ended with its own.
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        Program prog({"--port", "0"});
        ASSERT_TRUE(prog.started()) << ProgramPath();
        const std::string ready = prog.readLine(5s);
        const std::string prefix = "mcsim ready on 127.0.0.1:";
        ASSERT_EQ(ready.rfind(prefix, 0), 0u) << ready;
        const int port = std::stoi(ready.substr(prefix.size()));
        ASSERT_GT(port, 0);

        RawClient c(static_cast<uint16_t>(port));
        ASSERT_TRUE(c.connected());
        ASSERT_TRUE(c.send(Msg(MT_API_REGISTER, 1, {15, 0, 0, 0, 0, 1, 1})));
        auto reg = c.read(3s);
        ASSERT_EQ(reg.end, RawClient::End::Frame);
        EXPECT_EQ(reg.frame.at(14), 1);  // accepted
        ASSERT_TRUE(c.send(Msg(0x1473, 2, {255})));
        auto nodes = c.read(3s);
        ASSERT_EQ(nodes.end, RawClient::End::Frame);
        // The answer's type is the request's with the top bit set: 0x1473 | 0x8000.
        EXPECT_EQ(MtOf(nodes.frame), 0x9473);
        EXPECT_GE(nodes.frame.at(14), 4);  // the demo's node count

        // Status 0 shows that the signal was handled; dying from SIGTERM would give 128 + 15 =
        // 143.
        EXPECT_EQ(prog.end(sig, 5s), 0);
        EXPECT_EQ(c.waitEnd(3s), RawClient::End::Closed);
    }
}

TEST(McsimProgram, RefusesUnknownArguments)
{
    for (auto args : {std::vector<std::string>{"--bogus"}, {"--port", "70000"}, {"--port"}, {"--control", "tcp:1"},
                      {"--control"}}) {
        Program prog(args);
        ASSERT_TRUE(prog.started());
        EXPECT_EQ(prog.readLine(5s), "");  // ends without a ready line
        // Signal 0 sends nothing and only waits for the program to end by itself.
        EXPECT_EQ(prog.end(0, 5s), 2);
    }
}

TEST(McsimProgram, TakesCommandsOnStandardInputUntilQuit)
{
    Program prog({"--port", "0", "--no-dynamics", "--control", "stdin"});
    ASSERT_TRUE(prog.started()) << ProgramPath();
    const std::string ready = prog.readLine(5s);
    const uint16_t port = ReadyPort(ready);
    ASSERT_NE(port, 0) << ready;

    RawClient c(port);  // the port the line shows is the one it listens on
    ASSERT_TRUE(c.connected());
    ASSERT_TRUE(prog.write("node add 7 RUV300 10.7.7.7\n"));
    EXPECT_EQ(prog.readLine(5s), "ok node 7 added");
    ASSERT_TRUE(c.send(Msg(0x1473, 2, {7})));
    auto nodes = c.read(3s);
    ASSERT_EQ(nodes.end, RawClient::End::Frame);
    EXPECT_EQ(nodes.frame.at(14), 1);  // node 7 is there now
    // Byte 14 is the node count and the first entry follows it, beginning with the node number.
    EXPECT_EQ(nodes.frame.at(15), 7);
    ASSERT_TRUE(prog.write("no such command\n"));
    EXPECT_EQ(prog.readLine(5s).rfind("error: ", 0), 0u);

    ASSERT_TRUE(prog.write("quit\n"));
    EXPECT_EQ(prog.readLine(5s), "ok bye");
    EXPECT_EQ(prog.end(0, 5s), 0);
    EXPECT_EQ(c.waitEnd(3s), RawClient::End::Closed);
}

TEST(McsimProgram, KeepsServingAfterStandardInputEnds)
{
    Program prog({"--port", "0", "--no-dynamics", "--control", "stdin"});
    ASSERT_TRUE(prog.started()) << ProgramPath();
    const uint16_t port = ReadyPort(prog.readLine(5s));
    ASSERT_NE(port, 0);
    ASSERT_TRUE(prog.write("conns\n"));
    EXPECT_EQ(prog.readLine(5s).rfind("ok ", 0), 0u);
    // The reply to conns was read first, so the channel was known to work before its input ended.
    prog.closeInput();

    RawClient c(port);
    ASSERT_TRUE(c.connected());
    ASSERT_TRUE(c.send(Msg(MT_API_KEEP_ALIVE, 3)));
    auto r = c.read(3s);
    ASSERT_EQ(r.end, RawClient::End::Frame);
    EXPECT_EQ(MtOf(r.frame), MT_KEEP_ALIVE_RESP);
    EXPECT_EQ(prog.end(SIGTERM, 5s), 0);
}

TEST(McsimProgram, EndsWithoutAReadyLineWhenTheControlSocketCannotBeMade)
{
    Program prog({"--port", "0", "--no-dynamics", "--control", "unix:/nonexistent-dir/mcsim.sock"});
    ASSERT_TRUE(prog.started());
    // The ready line must not appear before the control socket exists, or a caller would go on
    // with a program about to exit.
    EXPECT_EQ(prog.readLine(5s), "");
    EXPECT_EQ(prog.end(0, 5s), 1);
}

TEST(McsimProgram, HelpListsEveryOptionAndCommand)
{
    Program prog({"--help"});
    ASSERT_TRUE(prog.started());
    // Read to the end before waiting: a program blocked on a full pipe would never exit.
    const std::string help = prog.readAll(5s);
    EXPECT_EQ(prog.end(0, 5s), 0);
    for (const char *option :
         {"--host", "--port", "--scenario", "--no-dynamics", "--seed", "--verbose", "--control", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    std::istringstream usage(mcsim::Control::usage());
    std::size_t commands = 0;
    for (std::string line; std::getline(usage, line); ++commands)
        EXPECT_NE(help.find(line), std::string::npos) << line;
    // An empty usage text would pass the loop without checking anything.
    EXPECT_GT(commands, 0u);
}

}  // namespace
