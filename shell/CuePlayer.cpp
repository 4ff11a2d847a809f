// Placeholder: the real player replaces this file.
#include "shell/CuePlayer.h"

namespace lorven {
struct CuePlayer::Private {};
CuePlayer::CuePlayer(QObject* parent) : QObject(parent), d(new Private) {}
CuePlayer::~CuePlayer() { delete d; }
void CuePlayer::play(Cue) {}
void CuePlayer::preload() {}
bool CuePlayer::isPlaying() const { return false; }
QString CuePlayer::resourceUrl(Cue) { return {}; }
} // namespace lorven
