#pragma once
// Plays the cue files through libcanberra, the desktop's event-sound library. Qt-free.

#include "core/Cues.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace lorven {

class CuePlayer final : public CueSink {
public:
    using Clock = std::chrono::steady_clock;

    // How long after its own length a cue still counts as playing.
    static constexpr std::chrono::milliseconds tail{50};
    // How long the desktop's default sound counts as playing (its length is the sound theme's).
    static constexpr std::chrono::milliseconds defaultSoundLength{500};
    // A cue that could not be handed to the sound server this long after it was asked for is skipped
    // (the server hangs, or the connection to it is being made again).
    static constexpr std::chrono::milliseconds staleAfter{1000};

    // Starts the thread that connects to the sound server, and returns without waiting for it. The cue
    // files in cueDirectory are read when the first cue (or its length) is asked for.
    explicit CuePlayer(const std::string& cueDirectory);
    ~CuePlayer() override;
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Starts the cue unless one is still playing; returns at once. A cue plays from the moment it is
    // asked for for its file's length plus `tail`. A cue whose file is missing or cannot be decoded plays
    // the sound theme's "bell" instead.
    void play(Cue cue) override;

    // True while the last cue started counts as playing.
    bool isPlaying() const;

    // The length a cue counts as playing (without the tail); the default sound's for a cue without file.
    std::chrono::microseconds lengthOf(Cue cue) const;
    // False when the cue's file is missing or cannot be decoded (it plays the default sound then).
    bool hasFile(Cue cue) const;

    // What the player has done so far, for the tools that watch it.
    struct Counts {
        unsigned asked = 0; // play() calls
        unsigned dropped = 0; // dropped by play() because a cue was playing
        unsigned started = 0; // accepted by the sound server
        unsigned skipped = 0; // could not be played (no server, no sound, too late)
        unsigned contexts = 0; // connections to the sound server made
    };
    Counts counts() const;
    // Waits until the player's thread has nothing left to do: the connection tried, every cue asked for
    // started or skipped (and after the first, the cues cached). False when that did not happen within the timeout.
    bool waitIdle(std::chrono::milliseconds timeout) const;

    // The file name of a cue, e.g. "clear.wav".
    static const char* fileName(Cue cue);

    // What the player and its thread share; defined in CuePlayer.cpp.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace lorven
