// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's random numbers: seeded at start, or from a fixed seed so a run can be
// repeated.

#include <cstdint>
#include <random>

namespace tavi {

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform from 0 to n - 1; 0 when n is 0 or less.
    int below(int n)
    {
        if (n <= 0)
            return 0;
        return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
    }

  private:
    std::mt19937_64 engine_;
};

} // namespace tavi
