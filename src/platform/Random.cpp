/*
 * Draws all numbers from one shared generator, randomly seeded until Seed is called; the same seed
 * repeats a run only if the calls come in the same order.
 */
#include "platform/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g(std::random_device{}());
    return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

// The largest result is 16777215/16777216, still below 1.
float Random::Value() {
    // 24 random bits give every representable step of [0, 1) the same chance.
    return static_cast<float>(Gen()() >> 40) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the difference of two ints can overflow int. Range(3, 7) has span 4 and
    // gives 3 to 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Gen()() % span));
}

}  // namespace platform
