#pragma once
// The loader of the cue library: the program's cue sink from start-up on, which loads the library and
// makes its cue player when first asked to.

#include "core/Cues.h"

#include <QString>

#include <memory>

namespace lorven {

// The sound cues, played by the cue library (liblorven_cues.so, with libcanberra and what it needs),
// which open() loads once the main window's first frame is out, or the first cue asked for before that.
// The cue files are looked for relative to the program: share/lorven/cues beside its bin folder where it
// is installed, cues/ beside it in the build tree. When the library cannot be loaded the program runs on
// and a cue is the desktop's default beep.
class DeferredCues final : public CueSink {
public:
    DeferredCues();
    ~DeferredCues() override;
    void play(Cue cue) override;
    // Loads the library and makes the player, which connects to the sound server on a thread of its own;
    // once. False when the library cannot be loaded.
    bool open();
    bool isOpen() const { return player_ != nullptr; }
    // The player the library made, null before open() (for the tools that watch it).
    CueSink* player() const { return player_.get(); }

    // The folder of the cue files for a program in programDirectory.
    static QString cueDirectory(const QString& programDirectory);

private:
    std::unique_ptr<CueSink> player_;
    bool tried_ = false;
};

} // namespace lorven
