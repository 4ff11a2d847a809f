#pragma once
// Reads what the player needs to know of the program's cue files, through libsndfile. Qt-free.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace lorven {

// The shape of a cue file, and so how long it plays.
struct CueWave {
    int channels = 0;
    int rate = 0; // frames per second
    std::uint64_t frames = 0; // whole frames of samples

    // How long the samples play.
    std::chrono::microseconds duration() const;
};

// The shape of a cue file as libsndfile reads it, when it is one that the player plays: a WAV file of
// 16-bit integer PCM with one or two channels, holding at least one frame. Nothing when libsndfile
// cannot read the file (missing, damaged, no sound file at all), when it is of another kind or sample
// format, has no samples, or is larger than a cue can be. Reports nothing.
std::optional<CueWave> readCueWaveFile(const std::string& path);

} // namespace lorven
