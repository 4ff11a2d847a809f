// Plays one cue and, a moment later, asks for a second one, through the program's CuePlayer.
// Used by cue_playback_test.sh, which records what reaches a private PulseAudio server.
//
//   cue_playback_tool [--preload] FIRST SECOND DELAY_MS
//
// FIRST and SECOND are Zoomout, clear or complete. With --preload the cues are loaded first, as the program
// does after its first frame; without it the first play() loads its cue on demand. The tool prints what it
// did, one line per step, and quits once nothing plays any more.
// Exit status: 0 done, 2 bad arguments or missing resources, 3 the player never went quiet.

#include "shell/CuePlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

std::optional<lorven::Cue> cueNamed(const QString& name) {
    if (name == QLatin1String("Zoomout")) {
        return lorven::Cue::Zoomout;
    }
    if (name == QLatin1String("clear")) {
        return lorven::Cue::Clear;
    }
    if (name == QLatin1String("complete")) {
        return lorven::Cue::Complete;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool preload = args.removeAll(QStringLiteral("--preload")) > 0;
    bool delayValid = false;
    const int delayMs = args.size() == 3 ? args[2].toInt(&delayValid) : 0;
    const auto first = args.size() == 3 ? cueNamed(args[0]) : std::nullopt;
    const auto second = args.size() == 3 ? cueNamed(args[1]) : std::nullopt;
    if (!first || !second || !delayValid || delayMs < 0) {
        std::fprintf(stderr, "usage: cue_playback_tool [--preload] FIRST SECOND DELAY_MS\n");
        return 2;
    }
    for (const char* name : {":/cues/Zoomout.wav", ":/cues/clear.wav", ":/cues/complete.wav"}) {
        if (!QFile(QString::fromLatin1(name)).exists()) {
            std::fprintf(stderr, "resource %s is missing\n", name);
            return 2;
        }
    }

    lorven::CuePlayer player;
    QElapsedTimer clock;
    auto say = [&clock](const char* what, bool playing) {
        std::printf("%6lld ms  %s (playing: %s)\n", static_cast<long long>(clock.elapsed()), what,
                    playing ? "yes" : "no");
        std::fflush(stdout);
    };

    QTimer quietWatch;
    quietWatch.setInterval(20);
    QObject::connect(&quietWatch, &QTimer::timeout, &app, [&] {
        if (!player.isPlaying()) {
            quietWatch.stop();
            say("quiet", false);
            QTimer::singleShot(300, &app, [&app] { app.exit(0); });
        }
    });

    auto playFirst = [&] {
        clock.start();
        player.play(*first);
        say("first cue asked for", player.isPlaying());
        QTimer::singleShot(delayMs, &app, [&] {
            say("second cue asked for", player.isPlaying());
            player.play(*second);
            say("after second play()", player.isPlaying());
            quietWatch.start();
        });
    };

    if (preload) {
        player.preload();
    }
    // As in the program, the first cue comes a little after the player was set up.
    QTimer::singleShot(200, &app, playFirst);

    QTimer::singleShot(15000, &app, [&app] {
        std::fprintf(stderr, "the player never went quiet\n");
        app.exit(3);
    });
    return app.exec();
}
