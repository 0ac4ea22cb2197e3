// The mcsim program: ready line, a demo network, a clean end on a signal.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "raw_client.h"

extern char **environ;

namespace {

using namespace mcsim_test;

// The program sits in the build tree beside the tests: <build>/mcsim/mcsim.
std::string ProgramPath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "mcsim" / "mcsim").string();
}

class Program {
public:
    explicit Program(std::vector<std::string> args)
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        const std::string path = ProgramPath();
        std::vector<char *> argv{const_cast<char *>(path.c_str())};
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), &fa, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        out_ = out[0];
    }

    ~Program()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            ::close(out_);
    }

    bool started() const { return pid_ > 0; }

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
            if (::read(out_, &ch, 1) != 1 || ch == '\n')
                return line;
            line += ch;
        }
    }

    // Sends sig (none for 0) and waits for the end: the exit status, or -1
    // when it did not end in time.
    int end(int sig, std::chrono::milliseconds timeout)
    {
        const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd < 0 || (sig != 0 && ::kill(pid_, sig) != 0))
            return -1;
        pollfd p{pidfd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
        ::close(pidfd);
        if (ready != 1)
            return -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

TEST(McsimProgram, ServesTheDemoAndEndsCleanlyOnASignal)
{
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
        EXPECT_EQ(MtOf(nodes.frame), 0x9473);
        EXPECT_GE(nodes.frame.at(14), 4);  // the demo's node count

        EXPECT_EQ(prog.end(sig, 5s), 0);
        EXPECT_EQ(c.waitEnd(3s), RawClient::End::Closed);
    }
}

TEST(McsimProgram, RefusesUnknownArguments)
{
    for (auto args : {std::vector<std::string>{"--bogus"}, {"--port", "70000"}, {"--port"}}) {
        Program prog(args);
        ASSERT_TRUE(prog.started());
        EXPECT_EQ(prog.readLine(5s), "");  // ends without a ready line
        EXPECT_EQ(prog.end(0, 5s), 2);
    }
}

}  // namespace
