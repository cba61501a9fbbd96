#pragma once
// The particle systems' own random sequence (64-bit xorshift*), so particles
// never touch the C library's generators that the game seeds for itself.
// Each system seeds one from the process-wide particle seed and its creation
// number.

#include <cstdint>

namespace engine {

class ParticleRandom {
  public:
    explicit ParticleRandom(uint64_t seed = 0) {
        // splitmix64 spreads nearby seeds apart; xorshift needs a non-zero state.
        uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = (z ^ (z >> 31)) | 1;
    }

    uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    /// Uniform in [-1, 1].
    double minusOneToOne() { return double(next() >> 11) / double(1ull << 53) * 2 - 1; }

  private:
    uint64_t state_;
};

}  // namespace engine
