#include "write_call_kill.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

namespace engine::testing {
namespace {

/// The child's exit status when it could not be traced.
constexpr int kNotTraced = 77;
constexpr auto kWaitAfterWork = std::chrono::milliseconds(500);

const std::map<long, const char*> kWriteCalls = {
    {SYS_write, "write"},         {SYS_pwrite64, "pwrite64"},   {SYS_writev, "writev"},
    {SYS_fsync, "fsync"},         {SYS_fdatasync, "fdatasync"}, {SYS_renameat, "renameat"},
    {SYS_renameat2, "renameat2"},
#ifdef SYS_rename
    {SYS_rename, "rename"},
#endif
};

struct Trace {
    bool traced = false;
    bool killed = false;
    std::vector<std::string> calls;
};

struct KillAt {
    std::size_t index;
    Moment moment;
};

/// Forks a traced child that runs `work`, follows every thread it starts, notes each write
/// call and kills it at `killAt`, if given.
Trace trace(const std::function<void()>& work, std::optional<KillAt> killAt) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(kNotTraced);
        }
        raise(SIGSTOP);
        work();
        std::this_thread::sleep_for(kWaitAfterWork);
        _exit(0);
    }
    Trace result;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        return result;
    }
    result.traced = true;
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    // The write call each thread is in, by its index, or -1 for any other call.
    std::map<pid_t, long> inCall;
    bool killSent = false;
    for (;;) {
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) {
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            if (thread == child) {
                result.killed = killSent && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
                break;
            }
            continue;
        }
        int deliver = 0;
        const int signal = WSTOPSIG(status);
        if (signal == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof info, &info);
            long& call = inCall[thread];
            if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                const auto found = kWriteCalls.find(static_cast<long>(info.entry.nr));
                call = found == kWriteCalls.end() ? -1 : static_cast<long>(result.calls.size());
                if (found != kWriteCalls.end()) {
                    result.calls.push_back(found->second);
                }
            }
            const Moment moment =
                info.op == PTRACE_SYSCALL_INFO_ENTRY ? Moment::Before : Moment::After;
            if (!killSent && killAt && call == static_cast<long>(killAt->index) &&
                moment == killAt->moment) {
                kill(child, SIGKILL);
                killSent = true;
            }
            if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
                call = -1;
            }
        } else if (signal != SIGTRAP && signal != SIGSTOP) {
            // Stops for a new thread (SIGSTOP) and for the clone event (SIGTRAP) are the
            // tracer's own; any other signal is the child's.
            deliver = signal;
        }
        if (!killSent) {
            ptrace(PTRACE_SYSCALL, thread, nullptr, deliver);
        }
    }
    return result;
}

}  // namespace

std::optional<std::vector<std::string>> writeCallsOf(const std::function<void()>& work) {
    Trace result = trace(work, std::nullopt);
    if (!result.traced) {
        return std::nullopt;
    }
    return std::move(result.calls);
}

bool killAtWriteCall(const std::function<void()>& work, std::size_t index, Moment moment) {
    return trace(work, KillAt{index, moment}).killed;
}

}  // namespace engine::testing
