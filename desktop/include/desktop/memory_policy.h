#pragma once

namespace desktop {

/// Asks the C library to give every large block (a decoded picture, a read-back) back to the
/// system when it is freed. By default it raises that threshold after each such block and then
/// keeps freed pictures in its pools, a little more with every scene change, in every thread
/// that decoded one. Call once, before the game starts.
void returnFreedPicturesToTheSystem();

}  // namespace desktop
