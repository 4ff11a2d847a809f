#pragma once
// The three sound cues of the program, and what the commands call to start one.

namespace lorven {

enum class Cue {
    Zoomout, // "Zoomout.wav": the quadratic equation window is opened
    Clear, // "clear.wav": the display is cleared
    Complete, // "complete.wav": an evaluation starts
};

// Starts a cue in the background and returns at once. A cue is skipped while another cue is still
// playing, never cuts one off, and a cue that cannot play is never reported.
class CueSink {
public:
    virtual ~CueSink() = default;
    virtual void play(Cue cue) = 0;
};

} // namespace lorven
