#pragma once

#include <string>

namespace tulvex::tests {

/// The bytes of a WAV file whose samples are those bytes, a byte a sample of each channel.
inline std::string waveBytes(const std::string& samples, int channels = 1, int rate = 8000) {
  const auto little = [](size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i & 0xFF);
    return text;
  };
  constexpr int kBits = 8;
  return "RIFF" + little(36 + samples.size(), 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(channels, 2) +
         little(rate, 4) + little(size_t{1} * rate * channels, 4) + little(channels, 2) + little(kBits, 2) + "data" +
         little(samples.size(), 4) + samples;
}

}  // namespace tulvex::tests
