// The cue files are read once, when the first cue is asked for, for their lengths: the player judges
// "still playing" by a cue's own length from the moment it is asked for (plus `tail`), never by what the
// sound server reports, which comes a whole sink latency later (up to 2 s on PulseAudio). Reading them
// takes libsndfile about a millisecond and keeps some 0.3 MB of its code in memory, which a calculator
// that never sounds a cue does without.
//
// Everything that talks to the sound server runs on a thread of the player's own. Every libcanberra
// call waits for the server's answer, and a server that hangs would hold its caller for as long as
// libpulse waits (30 s): the window's thread only notes the request and returns. The thread connects
// once the player is made, so that the first cue finds the connection made; that cue goes into the
// server's sample cache as it plays (a few tens of kilobytes, a millisecond or two), and the other two
// right after it, so that every later cue starts at once. A libcanberra context does not come back by
// itself once the server has gone (a restart, a crash, a session switch): when a play fails for the
// connection, the thread makes a new context and plays the cue on it; a cue asked for while no server
// answers is skipped.
//
// Like the system call the commands were written for (asynchronous, "no stop"), a cue never cuts off
// another one: while one plays, a new request is dropped. A cue whose file is missing or cannot be
// decoded plays the sound theme's "bell" instead. Nothing is ever reported: with no server, no output
// device or no sound theme the cues stay silent.

#include "cues/CuePlayer.h"

#include "cues/CueWave.h"

#include <canberra.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <locale.h>
#include <pthread.h>

namespace lorven {

namespace {

struct CueName {
    Cue cue;
    const char* file;
    const char* eventId; // the cue's name in the server's sample cache
};

constexpr std::array<CueName, 3> cueNames{{
    {Cue::Zoomout, "Zoomout.wav", "org.lorven.Lorven.zoomout"},
    {Cue::Clear, "clear.wav", "org.lorven.Lorven.clear"},
    {Cue::Complete, "complete.wav", "org.lorven.Lorven.complete"},
}};

// The sound theme's event that stands in for a cue without a file: the desktop's default sound.
constexpr const char* defaultSoundEvent = "bell";

std::size_t indexOf(Cue cue)
{
    for (std::size_t i = 0; i < cueNames.size(); ++i) {
        if (cueNames[i].cue == cue)
            return i;
    }
    return 0; // unreachable for a valid Cue
}

struct CueFile {
    std::string path;
    bool decodable = false;
    std::chrono::microseconds length{0};
};

struct Request {
    std::size_t cue;
    CuePlayer::Clock::time_point asked;
};

// Errors that say nothing about the connection: the file, the theme or the request is at fault.
bool lostConnection(int error)
{
    switch (error) {
    case CA_SUCCESS:
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_INVALID:
    case CA_ERROR_ACCESS:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_DISABLED:
    case CA_ERROR_OOM: return false;
    default: return true;
    }
}

class Proplist {
public:
    Proplist() { ca_proplist_create(&list_); }
    ~Proplist()
    {
        if (list_ != nullptr)
            ca_proplist_destroy(list_);
    }
    Proplist(const Proplist&) = delete;
    Proplist& operator=(const Proplist&) = delete;

    Proplist& set(const char* key, const std::string& value)
    {
        if (list_ != nullptr)
            ca_proplist_sets(list_, key, value.c_str());
        return *this;
    }
    ca_proplist* get() const { return list_; }

private:
    ca_proplist* list_ = nullptr;
};

} // namespace

struct CuePlayer::Shared {
    // Filled in by examine(), once; the thread reads them only for a cue asked for, so after that.
    std::array<CueFile, cueNames.size()> files;
    std::once_flag examined;

    mutable std::mutex mutex;
    std::condition_variable wake; // the worker waits on it for a request or the end
    mutable std::condition_variable stateChanged; // idle, finished
    Clock::time_point playingUntil{};
    std::optional<Request> pending;
    bool stop = false;
    bool busy = true; // the worker has something to do: it starts by connecting
    bool finished = false;
    Counts counts;

    // Reads the cue files' lengths, the first time only; on the caller's thread, before the cue goes to
    // the player's thread.
    void examine()
    {
        std::call_once(examined, [this] {
            for (CueFile& file : files) {
                if (const std::optional<CueWave> wave = readCueWaveFile(file.path)) {
                    file.decodable = true;
                    file.length = wave->duration();
                }
            }
        });
    }

    std::chrono::microseconds lengthOf(std::size_t cue) const
    {
        return files[cue].decodable ? files[cue].length : defaultSoundLength;
    }
};

namespace {

// The player's thread: owns the libcanberra context, the only one to call libcanberra.
class Worker {
public:
    explicit Worker(CuePlayer::Shared& shared) : shared_(shared) { }

    void run()
    {
        connect();
        std::unique_lock lock(shared_.mutex);
        for (;;) {
            shared_.busy = false;
            shared_.stateChanged.notify_all();
            shared_.wake.wait(lock, [this] { return shared_.stop || shared_.pending; });
            if (shared_.stop)
                break;
            const Request request = *std::exchange(shared_.pending, std::nullopt);
            shared_.busy = true;
            lock.unlock();
            const CuePlayer::Clock::time_point begun = CuePlayer::Clock::now();
            const bool started = play(request);
            if (context_ != nullptr && !cached_)
                cacheCues(); // after the first cue, and on a new connection
            lock.lock();
            ++(started ? shared_.counts.started : shared_.counts.skipped);
            // A cue asked for while the server did not answer (it hung, or was slow to come back) would
            // start the moment it answers, on top of the one just started: skipped.
            if (shared_.pending && CuePlayer::Clock::now() - begun > CuePlayer::staleAfter / 2) {
                shared_.pending.reset();
                ++shared_.counts.skipped;
            }
        }
        lock.unlock();
        disconnect();
        lock.lock();
        shared_.finished = true;
        shared_.stateChanged.notify_all();
    }

private:
    void connect()
    {
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return;
        // PulseAudio, or PipeWire through its PulseAudio server: the desktop's sound server. Without one
        // the cues stay silent, rather than open an ALSA device that may be busy or print its errors.
        ca_context_set_driver(context, "pulse");
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Лорвен", CA_PROP_APPLICATION_ID,
            "org.lorven.Lorven", CA_PROP_APPLICATION_ICON_NAME, "org.lorven.Lorven", nullptr);
        if (ca_context_open(context) != CA_SUCCESS) {
            ca_context_destroy(context);
            return;
        }
        context_ = context;
        cached_ = false;
        const std::lock_guard lock(shared_.mutex);
        ++shared_.counts.contexts;
    }

    void disconnect()
    {
        if (context_ != nullptr)
            ca_context_destroy(std::exchange(context_, nullptr));
    }

    // A cue file as the server's sample cache knows it: by its event id, kept for the server's lifetime.
    void describeCachedCue(Proplist& props, std::size_t cue) const
    {
        props.set(CA_PROP_EVENT_ID, cueNames[cue].eventId)
            .set(CA_PROP_MEDIA_FILENAME, shared_.files[cue].path)
            .set(CA_PROP_CANBERRA_CACHE_CONTROL, "permanent");
    }

    // Uploads the cues into the server's sample cache, where every later play finds them.
    void cacheCues()
    {
        if (context_ == nullptr)
            return;
        for (std::size_t i = 0; i < cueNames.size(); ++i) {
            if (!shared_.files[i].decodable)
                continue;
            Proplist props;
            describeCachedCue(props, i);
            if (lostConnection(ca_context_cache_full(context_, props.get()))) {
                disconnect(); // the next cue connects again
                return;
            }
        }
        cached_ = true;
    }

    int playOnContext(std::size_t cue)
    {
        Proplist props;
        if (shared_.files[cue].decodable) {
            // Played from the server's cache; uploaded there first if it is not (yet) in it.
            describeCachedCue(props, cue);
        } else {
            // The theme's sound in the program's language. (libcanberra's lookup by the process's locale
            // finds nothing under C.UTF-8.)
            props.set(CA_PROP_EVENT_ID, defaultSoundEvent)
                .set(CA_PROP_MEDIA_LANGUAGE, "ru_RU")
                .set(CA_PROP_CANBERRA_CACHE_CONTROL, "volatile");
        }
        return ca_context_play_full(context_, 0, props.get(), nullptr, nullptr);
    }

    bool fresh(const Request& request) const
    {
        return CuePlayer::Clock::now() - request.asked <= CuePlayer::staleAfter;
    }

    bool play(const Request& request)
    {
        if (!fresh(request))
            return false;
        if (context_ == nullptr)
            connect();
        if (context_ == nullptr)
            return false;
        const int result = playOnContext(request.cue);
        if (result == CA_SUCCESS)
            return true;
        if (!lostConnection(result))
            return false;
        // The server went away since the last cue, or is another one now: a new connection.
        disconnect();
        connect();
        return context_ != nullptr && fresh(request) && playOnContext(request.cue) == CA_SUCCESS;
    }

    CuePlayer::Shared& shared_;
    ca_context* context_ = nullptr;
    bool cached_ = false;
};

} // namespace

CuePlayer::CuePlayer(const std::string& cueDirectory) : shared_(std::make_shared<Shared>())
{
    for (std::size_t i = 0; i < cueNames.size(); ++i) {
        CueFile& file = shared_->files[i];
        file.path = cueDirectory.empty() || cueDirectory.back() == '/' ? cueDirectory + cueNames[i].file
                                                                       : cueDirectory + '/' + cueNames[i].file;
    }
    worker_ = std::thread([shared = shared_] {
        pthread_setname_np(pthread_self(), "lorven-cues");
        // The sound libraries' messages, which nobody reads, in the C locale on this thread: in the
        // user's language the sound server's client library, as it connects, read the C library's and
        // its own translation catalogues, which kept about 0.25 MiB resident for the program's life.
        const locale_t user = duplocale(LC_GLOBAL_LOCALE);
        const locale_t messages = user != locale_t(nullptr) ? newlocale(LC_MESSAGES_MASK, "C", user) : user;
        if (messages != locale_t(nullptr))
            uselocale(messages);
        else if (user != locale_t(nullptr))
            freelocale(user);
        Worker(*shared).run();
        if (messages != locale_t(nullptr)) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(messages);
        }
    });
}

CuePlayer::~CuePlayer()
{
    std::unique_lock lock(shared_->mutex);
    shared_->stop = true;
    shared_->wake.notify_all();
    // The thread ends at once unless a call into libcanberra waits for a server that hangs; then it is
    // left to end with the process rather than hold up the program's end.
    const bool ended
        = shared_->stateChanged.wait_for(lock, std::chrono::seconds(1), [this] { return shared_->finished; });
    lock.unlock();
    if (ended)
        worker_.join();
    else
        worker_.detach();
}

void CuePlayer::play(Cue cue)
{
    const Clock::time_point now = Clock::now();
    const std::size_t index = indexOf(cue);
    shared_->examine();
    const std::lock_guard lock(shared_->mutex);
    ++shared_->counts.asked;
    if (now < shared_->playingUntil) {
        ++shared_->counts.dropped; // never cut off the cue that is playing
        return;
    }
    shared_->playingUntil = now + shared_->lengthOf(index) + tail;
    if (shared_->pending)
        ++shared_->counts.skipped; // its server never answered in time: this one takes its place
    shared_->pending = Request{index, now};
    shared_->wake.notify_one();
}

bool CuePlayer::isPlaying() const
{
    const std::lock_guard lock(shared_->mutex);
    return Clock::now() < shared_->playingUntil;
}

std::chrono::microseconds CuePlayer::lengthOf(Cue cue) const
{
    shared_->examine();
    return shared_->lengthOf(indexOf(cue));
}

bool CuePlayer::hasFile(Cue cue) const
{
    shared_->examine();
    return shared_->files[indexOf(cue)].decodable;
}

CuePlayer::Counts CuePlayer::counts() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->counts;
}

bool CuePlayer::waitIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(shared_->mutex);
    return shared_->stateChanged.wait_for(
        lock, timeout, [this] { return (!shared_->busy && !shared_->pending) || shared_->finished; });
}

const char* CuePlayer::fileName(Cue cue) { return cueNames[indexOf(cue)].file; }

} // namespace lorven
