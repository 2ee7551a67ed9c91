// Files of the player's private data directory and plain file helpers.
// Writes are atomic: a crash at any moment leaves the old file or the new one.
#pragma once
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
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Temporary file beside the target, every write checked, fsync, rename, fsync of the directory.
    // Returns false (and logs an error) on any failure; the old file is then untouched.
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text);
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

    // A line of the caller's own in the write journal (TESSERA_WRITE_JOURNAL), in order with
    // the writes; nothing when no journal is kept.
    static void JournalNote(const std::string& line);

    // Test hook: makes the next N atomic writes fail as a full disk would.
    static void FailNextWrites(int n);
};

}  // namespace platform
