// The local wall clock as a tick count: 100-ns intervals since 0001-01-01 00:00, local time.
// Game code reads time only through here so tests and the harness can replace it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Ticks at 1970-01-01 00:00.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct CivilDate {
    int year = 1, month = 1, day = 1;
    bool operator==(const CivilDate&) const = default;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t LocalTicks() = 0;
};

class Clock {
public:
    static int64_t NowTicks();            // local wall clock
    static void SetSource(std::shared_ptr<IClock> c);  // null restores the system clock
    // Fixes the clock at a local time ("2026-12-23T10:00:00"); it then moves only by Advance.
    static bool SetFixed(const std::string& iso);
    static void SetFixedTicks(int64_t ticks);
    static void Advance(double seconds);
    static bool IsFixed();

    static CivilDate DateOf(int64_t ticks);
    static int64_t TicksOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<int64_t> ParseIso(const std::string& iso);
};

}  // namespace platform
