// The entry point of the cue library (liblorven_cues.so), which the program loads once its main window's
// first frame is out: the library brings Qt Multimedia and the twenty-odd libraries that it needs, which
// the first frame does not. Returns a cue player with its cues read and the audio server connected.
#include "shell/CuePlayer.h"

extern "C" Q_DECL_EXPORT lorven::CueSink* lorven_open_cue_player(QObject* parent)
{
    auto* player = new lorven::CuePlayer(parent);
    player->preload();
    return player;
}
