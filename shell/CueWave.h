#pragma once
// Reads the program's cue files: RIFF/WAVE with 16-bit integer PCM, mono or stereo. Qt-free.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace lorven {

// What the player needs to know of a cue file: its shape and so how long it plays.
struct CueWave {
    int channels = 0;
    int rate = 0; // frames per second
    std::uint64_t frames = 0; // whole frames in the data chunk

    // How long the samples play.
    std::chrono::microseconds duration() const;
};

// The shape of a WAV file of 16-bit integer PCM with one or two channels, or nothing when the file is
// anything else (another sample format, damaged, cut short, no samples).
std::optional<CueWave> readPcmWave(std::string_view file);

// The same, read from a file on disk; nothing when it cannot be read or is larger than a cue can be.
std::optional<CueWave> readPcmWaveFile(const std::filesystem::path& path);

} // namespace lorven
