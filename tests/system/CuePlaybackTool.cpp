// Plays one cue and, a moment later, asks for a second one, through the program's CuePlayer.
// Used by cue_playback_test.sh, which records what reaches a private PulseAudio server.
//
//   cue_playback_tool [--preload] [--cues DIR] FIRST SECOND DELAY_MS
//
// FIRST and SECOND are Zoomout, clear or complete, played from the cue files in DIR, by default those
// beside the tool (cues/); a cue whose file is missing or damaged there plays the default sound. With
// --preload the player is connected to the sound server and has cached the cues before the first cue, as
// the program's is by the time its window is used; without it the first cue is asked for at once and
// waits for the connection. The tool prints what it did, one line per step, and quits once nothing plays
// any more.
// Exit status: 0 done, 2 bad arguments or missing cue files, 3 the player never went quiet.

#include "cues/CuePlayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <chrono>

#include <cstdio>
#include <optional>

namespace {

std::optional<lorven::Cue> cueNamed(const QString& name)
{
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool preload = args.removeAll(QStringLiteral("--preload")) > 0;
    QString cueFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/cues");
    bool ownCues = true;
    if (const qsizetype at = args.indexOf(QStringLiteral("--cues")); at >= 0 && at + 1 < args.size()) {
        cueFolder = args.takeAt(at + 1);
        args.removeAt(at);
        ownCues = false;
    }
    bool delayValid = false;
    const int delayMs = args.size() == 3 ? args[2].toInt(&delayValid) : 0;
    const auto first = args.size() == 3 ? cueNamed(args[0]) : std::nullopt;
    const auto second = args.size() == 3 ? cueNamed(args[1]) : std::nullopt;
    if (!first || !second || !delayValid || delayMs < 0) {
        std::fprintf(stderr, "usage: cue_playback_tool [--preload] [--cues DIR] FIRST SECOND DELAY_MS\n");
        return 2;
    }
    const QDir cues(cueFolder);
    for (const char* name : {"Zoomout.wav", "clear.wav", "complete.wav"}) {
        if (ownCues && !QFile(cues.filePath(QString::fromLatin1(name))).exists()) {
            std::fprintf(stderr, "cue file %s is missing in %s\n", name, qPrintable(cues.path()));
            return 2;
        }
    }

    lorven::CuePlayer player(QFile::encodeName(cues.path()).toStdString());
    QElapsedTimer clock;
    auto say = [&clock](const char* what, bool playing) {
        std::printf(
            "%6lld ms  %s (playing: %s)\n", static_cast<long long>(clock.elapsed()), what, playing ? "yes" : "no");
        std::fflush(stdout);
    };

    QTimer quietWatch;
    quietWatch.setInterval(20);
    QObject::connect(&quietWatch, &QTimer::timeout, &app, [&] {
        if (!player.isPlaying() && player.waitIdle(std::chrono::milliseconds(0))) {
            quietWatch.stop();
            say("quiet", false);
            const lorven::CuePlayer::Counts counts = player.counts();
            std::printf("asked %u dropped %u started %u skipped %u\n", counts.asked, counts.dropped, counts.started,
                counts.skipped);
            std::fflush(stdout);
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

    if (preload && !player.waitIdle(std::chrono::seconds(10))) {
        std::fprintf(stderr, "the player did not connect within 10 s\n");
        return 3;
    }
    // As in the program, the first cue comes a little after the player was set up.
    QTimer::singleShot(200, &app, playFirst);

    QTimer::singleShot(15000, &app, [&app] {
        std::fprintf(stderr, "the player never went quiet\n");
        app.exit(3);
    });
    return app.exec();
}
