// Files of the player's private data directory and plain file helpers.
// Writes are atomic: a crash at any moment leaves the old file or the new one.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Files {
public:
    // The persistent data directory (created on first use). Overridden with --data-dir.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(const std::string& dir);

    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // The size of a file in bytes (through links); nullopt when it cannot be told.
    static std::optional<uintmax_t> Size(const std::string& path);
    // True when both files hold the same bytes; read piece by piece, so any size is cheap.
    static bool SameContent(const std::string& a, const std::string& b);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Temporary file beside the target, every write checked, fsync, rename, fsync of the directory.
    // Returns false (and logs an error) on any failure; the old file is then untouched.
    // The temporary file has a name of its own (never one another writer could be using) and
    // is created new, never opened through a link. A target that is a symbolic link is
    // written through: the file it points to is replaced, the link stays.
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text);
    // Why the last write that failed did.
    enum class WriteError { None, NoSpace, NoAccess, Other };
    static WriteError LastWriteError();
    // The file a path names once its symbolic links are followed (the path itself when it is
    // none); a link that points nowhere still gives where it points.
    static std::string ResolveLinks(const std::string& path);
    // Whether a name is one of the temporary names WriteAllTextAtomic and KeepCopy use for path.
    static bool IsTemporaryOf(const std::string& name, const std::string& path);
    // Removes what a killed writer left of path's temporary files (links among them removed,
    // never followed).
    static void RemoveTemporariesOf(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Makes `to` a copy of `from` without ever removing `from`: a hard link when the file
    // system has them (no data written), else a copied file; `to` is replaced atomically.
    static bool KeepCopy(const std::string& from, const std::string& to);
    static bool Copy(const std::string& from, const std::string& to);
    static bool Remove(const std::string& path);
    static bool CreateDirectories(const std::string& dir);
    // Paths of the regular files whose path starts with `prefix` (directory and name start),
    // sorted by name; empty when the directory cannot be read.
    static std::vector<std::string> ListStartingWith(const std::string& prefix);

    // Called after every change that succeeded (a write, rename, copy or removal): a platform
    // whose files live in memory until flushed (the browser's IndexedDB) flushes them then.
    static void SetOnChanged(std::function<void()> fn);

    // One game per data folder: an advisory lock (flock) on a lock file in it, held until the
    // process ends or the folder changes. Free: taken (or already held by this process);
    // Held: another process has it; Unavailable: no lock file can be made there (a read-only
    // folder; nothing can be written then anyway).
    enum class LockState { Free, Held, Unavailable };
    static LockState LockDataFolder();
    static constexpr const char* kLockFileName = "tessera.lock";
    // While on, nothing is written, renamed or removed in any folder: the game plays on
    // without saving (another game holds the data folder).
    static void SetWritesRefused(bool refused);
    static bool WritesRefused();

    // A line of the caller's own in the write journal (TESSERA_WRITE_JOURNAL), in order with
    // the writes; nothing when no journal is kept.
    static void JournalNote(const std::string& line);

    // Test hook: makes the next N atomic writes fail as a full disk would.
    static void FailNextWrites(int n);
    // Test hook: the temporary name for a path (empty: the usual unique names), so a test can
    // plant something in its place.
    static void SetTemporaryNamerForTests(std::function<std::string(const std::string& path)> namer);
};

}  // namespace platform
