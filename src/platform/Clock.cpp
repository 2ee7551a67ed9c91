/*
 * Turns calendar dates into tick counts and back, and answers "what time is it" from one
 * replaceable source shared by the whole process. NowTicks asks that source, which starts as the
 * system clock, while SetFixed, SetFixedTicks and Advance swap in a frozen one. Dates pass through
 * a day count from 1970 that is then shifted to start at 0001-01-01.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {
// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the year's end: January and February count
    // to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969, era 4, doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365: doe 1460, a 29 February, gives 1459 / 365 =
    // 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

class SystemClock : public IClock {
public:
    int64_t LocalTicks() override {
        using namespace std::chrono;
        auto now = system_clock::now();
        int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        int64_t offset = local.tm_gmtoff;
        // Microseconds times 10 are ticks; the offset is in seconds east of UTC, daylight saving
        // included.
        return kUnixEpochTicks + us * 10 + offset * kTicksPerSecond;
    }
};

class FixedClock : public IClock {
public:
    explicit FixedClock(int64_t t) : ticks(t) {}
    int64_t LocalTicks() override { return ticks; }
    int64_t ticks;
};

std::shared_ptr<IClock>& Source() {
    static std::shared_ptr<IClock> s = std::make_shared<SystemClock>();
    return s;
}
}  // namespace

int64_t Clock::NowTicks() { return Source()->LocalTicks(); }

// Under a custom source IsFixed is false, as it knows only FixedClock.
void Clock::SetSource(std::shared_ptr<IClock> c) {
    Source() = c ? std::move(c) : std::make_shared<SystemClock>();
}

bool Clock::SetFixed(const std::string& iso) {
    auto t = ParseIso(iso);
    if (!t) return false;
    SetFixedTicks(*t);
    return true;
}

void Clock::SetFixedTicks(int64_t ticks) { Source() = std::make_shared<FixedClock>(ticks); }

// A running clock is read once and stays frozen at that time plus the seconds.
void Clock::Advance(double seconds) {
    auto* f = dynamic_cast<FixedClock*>(Source().get());
    int64_t base = f ? f->ticks : NowTicks();
    SetFixedTicks(base + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
}

bool Clock::IsFixed() { return dynamic_cast<FixedClock*>(Source().get()) != nullptr; }

CivilDate Clock::DateOf(int64_t ticks) {
    int64_t days = ticks / kTicksPerDay;  // days since 0001-01-01
    // Division rounds toward zero, so tick -1 needs this step to land on the day before
    // 0001-01-01.
    if (ticks < 0 && ticks % kTicksPerDay != 0) --days;
    return CivilFromDays(days + DaysFromCivil(1, 1, 1));
}

int64_t Clock::TicksOf(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - DaysFromCivil(1, 1, 1);
    return days * kTicksPerDay + (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::optional<int64_t> Clock::ParseIso(const std::string& iso) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int n = std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // Date alone (3 fields) means midnight, and seconds may be left out (5); an hour without
    // minutes (4) is refused.
    if (n != 3 && n != 5 && n != 6) return std::nullopt;
    // Second 60 passes and carries over: 23:59:60 becomes midnight of the next day.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
        return std::nullopt;
    // 2027-02-30 would otherwise roll over into March without a word.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    return TicksOf(y, mo, d, h, mi, s);
}

}  // namespace platform
