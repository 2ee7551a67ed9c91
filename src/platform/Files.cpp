#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace platform {
namespace {
std::string& DataDir() {
    static std::string dir;
    return dir;
}
int g_failWrites = 0;
bool g_writesRefused = false;
Files::WriteError g_lastError = Files::WriteError::None;
int g_lockFd = -1;
std::string g_lockDir;

Files::WriteError ErrorKind(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Files::WriteError::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return Files::WriteError::NoAccess;
        default:
            return Files::WriteError::Other;
    }
}

bool Refused(const std::string& what) {
    if (!g_writesRefused) return false;
    static bool told = false;
    if (!told) Log::Info("[Files] nothing is written while another game holds the data folder (first: " + what + ")");
    told = true;
    g_lastError = Files::WriteError::Other;
    return true;
}

// A name beside path that no other writer uses: this process's id and a count. Another game
// on the same folder, or a name planted there (a link), never gets written through.
std::function<std::string(const std::string&)>& TemporaryNamer() {
    static std::function<std::string(const std::string&)> namer;
    return namer;
}

std::string TemporaryName(const std::string& path) {
    if (auto& namer = TemporaryNamer()) return namer(path);
    static unsigned long count = 0;
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
}
std::function<void()>& OnChanged() {
    static std::function<void()> fn;
    return fn;
}
void Changed() {
    if (OnChanged()) OnChanged()();
}

// A variable that is set but empty counts as unset. With only HOME=/home/ann the result is
// /home/ann/.local/share/tessera.
std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tessera";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tessera";
    return "tessera-data";
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the next pass sends the other 6.
// After false, part of the data may already be written and errno still holds the reason.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// When TESSERA_WRITE_JOURNAL names a file, every atomic write is recorded there: "begin PATH
// LENGTH", the text, then "done PATH" once the new file is in place or "failed PATH". A crash
// test compares the file on disk with the last document done and the one begun after it.
int JournalFd() {
    // Runs once, so the variable is read at the first journalled write and later changes to it
    // have no effect. A failed open also gives -1, which turns journalling off.
    static int fd = [] {
        const char* p = std::getenv("TESSERA_WRITE_JOURNAL");
        return p && *p ? ::open(p, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

void Journal(const char* what, const std::string& path, const std::string* text = nullptr) {
    int fd = JournalFd();
    if (fd < 0) return;
    std::string rec = std::string(what) + " " + path;
    if (text) rec += " " + std::to_string(text->size()) + "\n" + *text;
    rec += "\n";
    WriteFully(fd, rec.data(), rec.size());  // one write: a record is whole or absent
}

// Crash injection for the crash checks: TESSERA_CRASH_AT="N before|after|torn" ends the
// process with SIGKILL at the Nth operation that changes a file (counted from 1 over the
// run): just before it, just after it, or, for a write of data, once half its bytes are
// written. Each operation is journalled ("op N NAME"), so a run without a hit counts them.
struct CrashPlan {
    long at = 0;
    enum How { Before, After, Torn } how = Before;
    long count = 0;
    bool on = false;
};
CrashPlan& Plan() {
    static CrashPlan p = [] {
        CrashPlan c;
        const char* v = std::getenv("TESSERA_CRASH_AT");
        if (!v || !*v) return c;
        c.on = true;
        char how[16] = "";
        if (std::sscanf(v, "%ld %15s", &c.at, how) < 1) c.at = 0;
        c.how = std::strcmp(how, "after") == 0 ? CrashPlan::After : std::strcmp(how, "torn") == 0 ? CrashPlan::Torn : CrashPlan::Before;
        return c;
    }();
    return p;
}
[[noreturn]] void Die(const char* how, const char* op) {
    Journal("crash", std::to_string(Plan().count) + " " + how + " " + op);
    ::raise(SIGKILL);
    std::_Exit(137);
}
// Before an operation: true when it is the one to crash after (or to tear).
bool CrashBefore(const char* op) {
    CrashPlan& p = Plan();
    if (!p.on) return false;
    ++p.count;
    Journal("op", std::to_string(p.count) + " " + op);
    if (p.count != p.at) return false;
    if (p.how == CrashPlan::Before) Die("before", op);
    return true;
}
// After it: a tear of an operation that writes no data ends the same way.
void CrashAfter(bool hit, const char* op) {
    if (hit && Plan().how != CrashPlan::Before) Die("after", op);
}
// A write of data: the whole text, or half of it and the end when this write is to be torn.
bool WriteCrashing(int fd, const char* data, size_t size) {
    const bool hit = CrashBefore("write");
    if (hit && Plan().how == CrashPlan::Torn) {
        WriteFully(fd, data, size / 2);
        Die("torn", "write");
    }
    const bool ok = WriteFully(fd, data, size);
    CrashAfter(hit, "write");
    return ok;
}
// Runs one file operation between the two crash points; returns its result.
template <class F>
auto Op(const char* name, F&& f) {
    const bool hit = CrashBefore(name);
    auto r = f();
    CrashAfter(hit, name);
    return r;
}
}  // namespace

const std::string& Files::PersistentDataPath() {
    auto& d = DataDir();
    // d refers to the same string that SetPersistentDataPath assigns, so the return below sees the
    // new value.
    if (d.empty()) SetPersistentDataPath(DefaultDataDir());
    return d;
}

void Files::SetPersistentDataPath(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    DataDir() = d;
    if (g_lockFd >= 0 && g_lockDir != d) {
        ::close(g_lockFd);
        g_lockFd = -1;
        g_lockDir.clear();
    }
    CreateDirectories(d);
}

bool Files::Exists(const std::string& path) {
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In blocks: a stream's buffer copied into another goes a character at a time, which
    // the browser build pays for at start-up on every level file.
    std::string text;
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

bool Files::WriteAllTextAtomic(const std::string& path, const std::string& text) {
    if (Refused(path)) return false;
    if (g_failWrites > 0) {
        --g_failWrites;
        g_lastError = WriteError::NoSpace;
        Log::Error("[Files] write failed: " + path + " (simulated full disk)");
        return false;
    }
    Journal("begin", path, &text);
    auto fail = [&](const std::string& what, int err) {
        g_lastError = ErrorKind(err);
        Log::Error("[Files] " + what + ": " + std::strerror(err));
        Journal("failed", path);
        return false;
    };
    // Through a link to the file it names (a save kept in a synced folder): the temporary file
    // goes beside that file, so the rename replaces it and the link stays a link.
    const std::string target = ResolveLinks(path);
    if (target != path) Log::Info("[Files] " + path + " is a link: writing " + target);
    fs::path tpath(target);
    fs::path dir = tpath.has_parent_path() ? tpath.parent_path() : fs::path(".");
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = TemporaryName(target);
        fd = Op("open", [&] { return ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644); });
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot create " + tmp, errno);
    bool ok = WriteCrashing(fd, text.data(), text.size()) && Op("fsync", [&] { return ::fsync(fd); }) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp, err);
    }
    if (Op("rename", [&] { return ::rename(tmp.c_str(), target.c_str()); }) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace " + target, err);
    }
    // The rename is durable only once the directory entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        Op("fsync-dir", [&] { return ::fsync(dfd); });
        ::close(dfd);
    }
    g_lastError = WriteError::None;
    Journal("done", path);
    Changed();
    return true;
}

Files::WriteError Files::LastWriteError() { return g_lastError; }

std::string Files::ResolveLinks(const std::string& path) {
    fs::path p(path);
    // As the system does, a chain of links ends after forty.
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.lexically_normal().string();
}

bool Files::IsTemporaryOf(const std::string& name, const std::string& path) {
    const std::string start = path + ".tmp";
    return name.rfind(start, 0) == 0 && (name.size() == start.size() || name[start.size()] == '-');
}

void Files::RemoveTemporariesOf(const std::string& path) {
    if (g_writesRefused) return;
    const fs::path p(path);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporaryOf(it->path().string(), p.string())) stale.push_back(it->path());
    for (const fs::path& f : stale) {
        std::error_code rec;
        if (fs::is_directory(fs::symlink_status(f, rec))) continue;
        if (fs::remove(f, rec)) Log::Info("[Files] removed a temporary file a stopped save left: " + f.string());
    }
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<uintmax_t> Files::Size(const std::string& path) {
    std::error_code ec;
    const uintmax_t n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return n;
}

bool Files::SameContent(const std::string& a, const std::string& b) {
    const auto sa = Size(a), sb = Size(b);
    if (!sa || !sb || *sa != *sb) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
    }
    return fa.eof() && fb.eof();
}

Files::LockState Files::LockDataFolder() {
    const std::string& dir = PersistentDataPath();
    if (g_lockFd >= 0 && g_lockDir == dir) return LockState::Free;
    if (g_lockFd >= 0) ::close(g_lockFd);
    g_lockFd = -1;
    g_lockDir.clear();
    const std::string path = dir + "/" + kLockFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder that cannot be written may still hold a lock file another game made.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("[Files] no lock file can be made in " + dir + ": " + std::strerror(errno));
        return LockState::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return LockState::Held;
        Log::Warning("[Files] cannot lock " + path + ": " + std::strerror(err));
        return LockState::Unavailable;
    }
    g_lockFd = fd;
    g_lockDir = dir;
    return LockState::Free;
}

void Files::SetWritesRefused(bool refused) { g_writesRefused = refused; }
bool Files::WritesRefused() { return g_writesRefused; }

bool Files::Rename(const std::string& from, const std::string& to) {
    if (Refused(from)) return false;
    std::error_code ec;
    Op("rename", [&] {
        fs::rename(from, to, ec);
        return 0;
    });
    if (ec) Log::Error("[Files] cannot rename " + from + ": " + ec.message());
    else Changed();
    return !ec;
}

bool Files::KeepCopy(const std::string& from, const std::string& to) {
    if (Refused(to)) return false;
    // A link is followed at both ends: the copy is of the file the save names, and it goes
    // where the backup's link points.
    const std::string source = ResolveLinks(from), dest = ResolveLinks(to);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string tmp = TemporaryName(dest);
        if (Op("link", [&] { return ::link(source.c_str(), tmp.c_str()); }) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        if (Op("rename", [&] { return ::rename(tmp.c_str(), dest.c_str()); }) == 0) {
            Changed();
            return true;
        }
        ::unlink(tmp.c_str());
        return false;
    }
    return Copy(source, dest);
}

// Changed is not called here because WriteAllTextAtomic already does so.
bool Files::Copy(const std::string& from, const std::string& to) {
    auto text = ReadAllText(from);
    return text && WriteAllTextAtomic(to, *text);
}

std::vector<std::string> Files::ListStartingWith(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path p(prefix);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    // "saves/slot" looks in "saves" for names starting with "slot"; "saves/" gives an empty start,
    // which matches every regular file there.
    const std::string start = p.filename().string();
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so one entry that cannot be examined is skipped without ending the
        // loop.
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        if (it->path().filename().string().rfind(start, 0) == 0) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::Remove(const std::string& path) {
    if (Refused(path)) return false;
    std::error_code ec;
    bool removed = Op("remove", [&] { return fs::remove(path, ec); });
    if (removed) Changed();
    return removed;
}

bool Files::CreateDirectories(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Judged by ec, because create_directories also returns false when the directory already
    // exists.
    if (ec) Log::Error("[Files] cannot create directory " + dir + ": " + ec.message());
    return !ec;
}

// Replaces the remaining count; 0 cancels pending failures.
void Files::FailNextWrites(int n) { g_failWrites = n; }

void Files::SetTemporaryNamerForTests(std::function<std::string(const std::string&)> namer) {
    TemporaryNamer() = std::move(namer);
}

void Files::JournalNote(const std::string& line) {
    if (JournalFd() < 0) return;
    std::string one = line;
    for (char& c : one)
        if (c == '\n') c = ' ';
    Journal("note", one);
}

void Files::SetOnChanged(std::function<void()> fn) { OnChanged() = std::move(fn); }

}  // namespace platform
