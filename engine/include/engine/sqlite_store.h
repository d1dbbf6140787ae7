#pragma once

#include <memory>
#include <string>

#include "engine/buffered_store.h"

namespace engine {

/// The store in one SQLite file in the writable folder, shared with the host, which may hold
/// its own connection and write its own keys at any time. A write is durable when it returns;
/// reads ask the file, so the host's writes are seen. Nothing waits for a lock: a set that
/// finds the file locked, full or not open is pending (BufferedStore).
///
/// Opening creates the file when there is none. A corrupt file is moved aside to
/// "PATH.corrupt-N" with a warning and a new store begun; a file that cannot be opened for any
/// other reason (a lock, no file descriptors, a full disk, no folder) is left as it is, the
/// game runs on defaults and its sets, and the store tries to open it again. So is a file
/// whose "store" table the game cannot use (other columns, no unique key, a view): the host's
/// table is never changed, the game's values are pending and one line says so. The whole file
/// is checked for corruption once per file (device and inode), not at every try.
std::unique_ptr<BufferedStore> openSqliteStore(const std::string& path);

/// When a store opened on a worker is taken up by the thread that uses it. Whenever it is,
/// the sets before are pending, and a read of a key not pending waits for the opening, so it
/// answers from the file.
enum class StoreTakeUp {
    /// At the first call after the worker is done: a phone's game never waits for it, except
    /// at such a read, at a flush after the first frame, a second of frames after the launch,
    /// and at closing.
    WhenDone,
    /// Only at those points, waiting there if need be: a reproducible run logs what the
    /// opening met at the same frame on any machine.
    AtFixedPoints,
};

/// As openSqliteStore, but the first opening (which creates the file and its log on a first
/// launch) is off the way to the game's first frame: it begins on a worker when the first
/// frame has ended (at once, on the calling thread, for a read or closing before then).
std::unique_ptr<BufferedStore> openSqliteStoreInBackground(const std::string& path,
                                                           StoreTakeUp takeUp);

}  // namespace engine
