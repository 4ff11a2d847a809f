// Drives the real program (its Project1, all four windows) from commands on standard input, one a line,
// pressing keys on the main window's display, and answers each command with one line on standard output.
// Used by cue_server_test.sh, which counts what reaches a private PulseAudio server meanwhile.
//
//   ready                    waits until the cue player is loaded and has connected and cached the cues
//   type TEXT                types TEXT on the display (e.g. 5+3, so that Enter has something to compute)
//   front                    hides the other windows and brings the main window back to the front
//   key NAME                 one press of Escape, Return or F3 on the display
//   series NAME COUNT GAP    COUNT presses of NAME, each at least GAP ms after the one before, and checks
//                            the no-stop rule on the player's answers (see checkRule)
//   idle                     waits until the player's thread has nothing left to do
//   counts                   the player's counts
//   quit
//
// Every answer ends with the player's counts: "asked A dropped D started S skipped K contexts C boxes B"
// (boxes: error boxes that appeared, answered by the tool). A broken rule is answered with "broken ...".

#include "app/Project1.h"
#include "calculator/Unit1.h"
#include "cues/CuePlayer.h"
#include "tests/support/GuiFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace std::chrono_literals;
using lorven::Cue;
using lorven::CuePlayer;

namespace {

struct KeyCue {
    const char* name;
    Qt::Key key;
    Cue cue;
};

constexpr KeyCue keys[] = {
    {"Escape", Qt::Key_Escape, Cue::Clear},
    {"Return", Qt::Key_Return, Cue::Complete},
    {"F3", Qt::Key_F3, Cue::Zoomout},
};

const KeyCue* keyNamed(const std::string& name)
{
    for (const KeyCue& key : keys) {
        if (name == key.name)
            return &key;
    }
    return nullptr;
}

struct Press {
    std::chrono::nanoseconds before, after;
    bool accepted;
};

class Driver {
public:
    explicit Driver(QApplication& app) : app_(app)
    {
        project_ = std::make_unique<lorven::Project1>();
        // An error box would stop the commands: it is answered and counted.
        boxWatch_.setInterval(50);
        QObject::connect(&boxWatch_, &QTimer::timeout, &app_, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++boxes_;
                box->close();
            }
        });
        boxWatch_.start();
        input_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input_.get(), &QSocketNotifier::activated, &app_, [this] { readInput(); });
    }

private:
    CuePlayer* player() const { return dynamic_cast<CuePlayer*>(project_->cues().player()); }

    std::string counts() const
    {
        const CuePlayer* cues = player();
        const CuePlayer::Counts c = cues != nullptr ? cues->counts() : CuePlayer::Counts{};
        char line[200];
        std::snprintf(line, sizeof line, "asked %u dropped %u started %u skipped %u contexts %u boxes %d", c.asked,
            c.dropped, c.started, c.skipped, c.contexts, boxes_);
        return line;
    }

    void answer(const std::string& what)
    {
        std::printf("%s %s\n", what.c_str(), counts().c_str());
        std::fflush(stdout);
        busy_ = false;
        QTimer::singleShot(0, &app_, [this] { runCommands(); });
    }

    void readInput()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input_->setEnabled(false);
            pending_ += "\nquit\n"; // the test ended: end too
        } else {
            pending_.append(buffer, static_cast<std::size_t>(got));
        }
        runCommands();
    }

    void runCommands()
    {
        while (!busy_) {
            const std::size_t end = pending_.find('\n');
            if (end == std::string::npos)
                return;
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (!line.empty())
                run(line);
        }
    }

    // Waits, with the event loop running, until done() holds or the time is over; then then(whether).
    void waitFor(std::function<bool()> done, std::chrono::milliseconds limit, std::function<void(bool)> then)
    {
        waitDone_ = std::move(done);
        waitThen_ = std::move(then);
        waitLimit_ = limit;
        waitClock_.start();
        pollWait();
    }

    void pollWait()
    {
        if (waitDone_()) {
            waitThen_(true);
        } else if (waitClock_.elapsed() > waitLimit_.count()) {
            waitThen_(false);
        } else {
            QTimer::singleShot(10, &app_, [this] { pollWait(); });
        }
    }

    void press(const KeyCue& key) { QTest::keyClick(named<QLineEdit>(mainWindow(), "Edit1"), key.key); }

    void run(const std::string& line)
    {
        busy_ = true;
        char word[32] = {};
        char name[32] = {};
        int count = 0;
        int gap = 0;
        if (std::sscanf(line.c_str(), "%31s", word) != 1) {
            answer("bad command");
            return;
        }
        const std::string command = word;
        if (command == "ready") {
            waitFor([this] { return project_->cues().isOpen() && player() != nullptr && player()->waitIdle(0ms); }, 20s,
                [this](bool ok) { answer(ok ? "ready" : "not ready"); });
        } else if (command == "idle") {
            waitFor([this] { return player() != nullptr && player()->waitIdle(0ms); }, 40s,
                [this](bool ok) { answer(ok ? "idle" : "not idle"); });
        } else if (command == "front") {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window != mainWindow() && window->isVisible())
                    window->hide();
            }
            mainWindow()->activateWindow();
            named<QLineEdit>(mainWindow(), "Edit1")->setFocus();
            waitFor([] { return QApplication::activeWindow() == mainWindow(); }, 10s,
                [this](bool ok) { answer(ok ? "front" : "not in front"); });
        } else if (command == "counts") {
            answer("counts");
        } else if (command == "type" && line.size() > 5) {
            QTest::keyClicks(named<QLineEdit>(mainWindow(), "Edit1"), QString::fromStdString(line.substr(5)));
            answer("typed");
        } else if (command == "key" && std::sscanf(line.c_str(), "%*s %31s", name) == 1 && keyNamed(name)) {
            press(*keyNamed(name));
            answer("pressed");
        } else if (command == "series" && std::sscanf(line.c_str(), "%*s %31s %d %d", name, &count, &gap) == 3
            && keyNamed(name) && count > 0 && gap >= 0) {
            series(*keyNamed(name), count, std::chrono::milliseconds(gap));
        } else if (command == "quit") {
            answer("bye");
            app_.quit();
        } else {
            answer("bad command");
        }
    }

    void series(const KeyCue& key, int count, std::chrono::milliseconds gap)
    {
        if (player() == nullptr) {
            answer("no player");
            return;
        }
        seriesKey_ = &key;
        seriesCount_ = count;
        seriesGap_ = gap;
        presses_.clear();
        seriesClock_.start();
        seriesStep();
    }

    void seriesStep()
    {
        const auto now = std::chrono::nanoseconds(seriesClock_.nsecsElapsed());
        if (!presses_.empty() && now < presses_.back().after + seriesGap_) {
            // Not yet (a timer may come a little early): the rest of the gap.
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(presses_.back().after + seriesGap_ - now);
            QTimer::singleShot(rest, Qt::PreciseTimer, &app_, [this] { seriesStep(); });
            return;
        }
        const CuePlayer::Counts was = player()->counts();
        const auto before = std::chrono::nanoseconds(seriesClock_.nsecsElapsed());
        press(*seriesKey_);
        const auto after = std::chrono::nanoseconds(seriesClock_.nsecsElapsed());
        const CuePlayer::Counts is = player()->counts();
        if (is.asked != was.asked + 1) {
            answer("broken: press " + std::to_string(presses_.size() + 1) + " asked for no cue; accepted 0 of "
                + std::to_string(seriesCount_));
            return;
        }
        presses_.push_back({before, after, is.dropped == was.dropped});
        if (static_cast<int>(presses_.size()) < seriesCount_) {
            QTimer::singleShot(seriesGap_, Qt::PreciseTimer, &app_, [this] { seriesStep(); });
            return;
        }
        const std::string broken = checkRule(presses_, player()->lengthOf(seriesKey_->cue));
        int accepted = 0;
        for (const Press& p : presses_)
            accepted += p.accepted ? 1 : 0;
        answer((broken.empty() ? "series accepted " : "broken " + broken + "; accepted ") + std::to_string(accepted)
            + " of " + std::to_string(seriesCount_));
    }

    // The no-stop rule as the presses' own times decide it: a press wholly within the length of the last
    // accepted one must have been dropped; one made more than the length and 0.1 s after it, accepted.
    // (A press is asked for somewhere between its "before" and "after" times.)
    static std::string checkRule(const std::vector<Press>& presses, std::chrono::microseconds length)
    {
        std::optional<Press> playing;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            const Press& p = presses[i];
            if (playing && p.after < playing->before + length && p.accepted)
                return "press " + std::to_string(i + 1) + " was played during the cue before";
            if ((!playing || p.before >= playing->after + length + 100ms) && !p.accepted)
                return "press " + std::to_string(i + 1) + " was dropped although the cue before was over";
            if (p.accepted)
                playing = p;
        }
        return {};
    }

    QApplication& app_;
    std::unique_ptr<lorven::Project1> project_;
    std::function<bool()> waitDone_;
    std::function<void(bool)> waitThen_;
    std::chrono::milliseconds waitLimit_{0};
    QElapsedTimer waitClock_;
    const KeyCue* seriesKey_ = nullptr;
    int seriesCount_ = 0;
    std::chrono::milliseconds seriesGap_{0};
    QElapsedTimer seriesClock_;
    std::vector<Press> presses_;
    std::unique_ptr<QSocketNotifier> input_;
    QTimer boxWatch_;
    std::string pending_;
    bool busy_ = false;
    int boxes_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Driver driver(app);
    return app.exec();
}
