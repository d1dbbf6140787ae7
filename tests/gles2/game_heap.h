#pragma once

namespace gltest {

/// The kilobytes held by the C++ allocations of this program: the game's own pictures, pixels
/// and nodes, but not the blocks a C driver takes with malloc. A software GL driver keeps each
/// texture's device copy in the heap too (softpipe does, llvmpipe does not), so what the game
/// itself keeps is counted here, apart from the driver.
long gameHeldKilobytes();

}  // namespace gltest
