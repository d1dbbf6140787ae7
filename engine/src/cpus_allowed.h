#pragma once

namespace engine {

/// The CPUs the calling thread may run on, at least one: a phone keeps some of its cores from an
/// app, and a process started under `taskset` has only those it was given.
unsigned cpusThisThreadMayUse();

}  // namespace engine
