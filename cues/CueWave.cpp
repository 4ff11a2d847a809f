#include "cues/CueWave.h"

#include <sndfile.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace lorven {

namespace {

// A cue is a fraction of a second; a file far larger than that is not one of ours.
constexpr std::uintmax_t largestCueFile = 16u << 20;

struct CloseSoundFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

std::chrono::microseconds CueWave::duration() const
{
    if (rate <= 0)
        return std::chrono::microseconds{0};
    return std::chrono::microseconds{static_cast<std::int64_t>(frames * 1000000 / static_cast<std::uint64_t>(rate))};
}

std::optional<CueWave> readCueWaveFile(const std::string& path)
{
    // stat() rather than std::filesystem: three file names are no reason to page in the C++ library's
    // file system code.
    struct stat status { };
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<std::uintmax_t>(status.st_size) > largestCueFile)
        return std::nullopt;
    // libsndfile reads the header and keeps its complaints to itself (sf_strerror), printing nothing.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return std::nullopt;
    // What libcanberra plays from our cues: 16-bit PCM in a plain WAV file (not the extensible kind).
    const int kind = info.format & SF_FORMAT_TYPEMASK;
    const int sampleFormat = info.format & SF_FORMAT_SUBMASK;
    if (kind != SF_FORMAT_WAV || sampleFormat != SF_FORMAT_PCM_16 || (info.channels != 1 && info.channels != 2)
        || info.samplerate < 8000 || info.samplerate > 192000 || info.frames <= 0)
        return std::nullopt;
    // A file cut short inside its samples: libsndfile reads the frames that are there, but libcanberra
    // uploads the size the data chunk declares and would wait for the rest. Such a file is damaged.
    SF_CHUNK_INFO data{};
    std::memcpy(data.id, "data", 4);
    data.id_size = 4;
    SF_CHUNK_ITERATOR* const chunk = sf_get_chunk_iterator(file.get(), &data); // freed with the file
    const std::uint64_t frames = static_cast<std::uint64_t>(info.frames);
    if (chunk == nullptr || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR
        || data.datalen / (static_cast<std::uint64_t>(info.channels) * 2) != frames)
        return std::nullopt;
    return CueWave{info.channels, info.samplerate, frames};
}

} // namespace lorven
