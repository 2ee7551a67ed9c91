#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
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
std::function<void()>& OnChanged() {
    static std::function<void()> fn;
    return fn;
}
void Changed() {
    if (OnChanged()) OnChanged()();
}

std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tessera";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tessera";
    return "tessera-data";
}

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
}  // namespace

const std::string& Files::PersistentDataPath() {
    auto& d = DataDir();
    if (d.empty()) SetPersistentDataPath(DefaultDataDir());
    return d;
}

void Files::SetPersistentDataPath(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    DataDir() = d;
    CreateDirectories(d);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::WriteAllTextAtomic(const std::string& path, const std::string& text) {
    if (g_failWrites > 0) {
        --g_failWrites;
        Log::Error("[Files] write failed: " + path + " (simulated full disk)");
        return false;
    }
    Journal("begin", path, &text);
    fs::path target(path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Files] cannot create " + tmp + ": " + std::strerror(errno));
        Journal("failed", path);
        return false;
    }
    bool ok = WriteFully(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        Log::Error("[Files] cannot write " + tmp + ": " + std::strerror(err));
        ::unlink(tmp.c_str());
        Journal("failed", path);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("[Files] cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        Journal("failed", path);
        return false;
    }
    // The rename is durable only once the directory entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    Journal("done", path);
    Changed();
    return true;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Error("[Files] cannot rename " + from + ": " + ec.message());
    else Changed();
    return !ec;
}

bool Files::KeepCopy(const std::string& from, const std::string& to) {
    std::string tmp = to + ".tmp";
    ::unlink(tmp.c_str());
    if (::link(from.c_str(), tmp.c_str()) == 0) {
        if (::rename(tmp.c_str(), to.c_str()) == 0) {
            Changed();
            return true;
        }
        ::unlink(tmp.c_str());
        return false;
    }
    return Copy(from, to);
}

bool Files::Copy(const std::string& from, const std::string& to) {
    auto text = ReadAllText(from);
    return text && WriteAllTextAtomic(to, *text);
}

std::vector<std::string> Files::ListStartingWith(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path p(prefix);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string start = p.filename().string();
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        if (it->path().filename().string().rfind(start, 0) == 0) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (removed) Changed();
    return removed;
}

bool Files::CreateDirectories(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("[Files] cannot create directory " + dir + ": " + ec.message());
    return !ec;
}

void Files::FailNextWrites(int n) { g_failWrites = n; }

void Files::JournalNote(const std::string& line) {
    if (JournalFd() < 0) return;
    std::string one = line;
    for (char& c : one)
        if (c == '\n') c = ' ';
    Journal("note", one);
}

void Files::SetOnChanged(std::function<void()> fn) { OnChanged() = std::move(fn); }

}  // namespace platform
