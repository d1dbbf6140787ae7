#pragma once

namespace engine {

/// Wait what slowBackgroundWorkers asked for; the writing thread and the decoding workers call
/// them before each task.
void waitAsASlowWriter();
void waitAsASlowDecoder();

}  // namespace engine
