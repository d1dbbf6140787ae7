#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

/// Where a kill lands on a system call: as it is entered, before it runs, or once it returned.
enum class Moment { Before, After };

/// Runs `work` once in a forked child traced with ptrace and gives the system calls of its
/// writes (write, pwrite64, writev, fsync, fdatasync and the renames), by name, in the order any
/// of its threads entered them. The child waits half a second after `work`, so that a thread it
/// started can finish. Nothing when this machine lets no process trace another.
std::optional<std::vector<std::string>> writeCallsOf(const std::function<void()>& work);

/// Runs `work` as `writeCallsOf` does and kills the child with SIGKILL at its write call number
/// `index` (from 0), at `moment`. True when the child was killed there.
bool killAtWriteCall(const std::function<void()>& work, std::size_t index, Moment moment);

}  // namespace engine::testing
