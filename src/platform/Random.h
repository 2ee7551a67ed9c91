// Seeded uniform random numbers; --seed makes a whole run repeatable.
#pragma once
#include <cstdint>

namespace platform {

class Random {
public:
    static void Seed(uint64_t seed);
    static float Value();                       // [0, 1)
    static float Range(float min, float max);   // [min, max)
    static int Range(int min, int maxExclusive);  // [min, maxExclusive); min when empty
};

}  // namespace platform
