// The entry point of the cue library (liblorven_cues.so), which the program loads once its main window's
// first frame is out: libcanberra and the libraries it brings (Vorbis, Ogg, TDB, ltdl) are not needed
// for that frame. Returns a cue player for the cue files in cueDirectory, already connecting to the
// sound server on its own thread, or null when it cannot be made.
#include "cues/CuePlayer.h"

#include <exception>

extern "C" __attribute__((visibility("default"))) lorven::CueSink* lorven_open_cue_player(const char* cueDirectory)
{
    try {
        return new lorven::CuePlayer(cueDirectory);
    } catch (const std::exception&) {
        return nullptr; // no thread for it: the program runs on without cues
    }
}
