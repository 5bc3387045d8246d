/*
 * Turns sound files or raw samples into clips that pair a length in seconds with the mixer's
 * decoded chunk. Load asks the AudioSystem cache first, then reads the bytes and hands them to
 * FromFileBytes; FromSamples wraps its samples in a WAVE header and takes the same way. The length
 * comes from the WAVE header when there is one, so such a clip exists even with no device and a
 * null chunk. ChunkFor later adds resampled copies, which the clip owns and frees together with
 * its main chunk.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{

namespace
{
constexpr float kMinPitch = 0.5f;
constexpr float kMaxPitch = 2.0f;

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at)
{
    // Little-endian whatever the host's byte order; the caller makes sure that four bytes are
    // there.
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The length in seconds of a RIFF WAVE file from its header, or a negative number when the bytes
// are no such file. Every chunk size is checked against the bytes there are.
double WaveLength(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return -1.0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    size_t at = 12;
    // A chunk is an 8-byte header (a four-letter id and a size) and then its body, so the loop
    // goes on only while a whole header fits.
    while (at + 8 <= bytes.size())
    {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        // Both the stated size and the bytes present must cover the 16 bytes of basic format
        // fields, or the reads below could run past the end.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16 && available >= 16)
        {
            sampleRate = ReadU32(bytes, body + 4);
            blockAlign = ReadU16(bytes, body + 12);
        }
        else if (std::memcmp(bytes.data() + at, "data", 4) == 0)
        {
            // The length needs the format, so a data chunk that comes before a usable fmt chunk
            // gives none.
            if (sampleRate == 0 || blockAlign == 0)
                return -1.0;
            // A cut-off file counts only the samples it has. For example, 88200 bytes at 2 bytes a
            // frame are 44100 frames, which is 1 second at 44100 Hz.
            const size_t data = std::min<size_t>(size, available);
            return double(data / blockAlign) / sampleRate;
        }
        if (size > available)
            break;
        // Chunk bodies are padded to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1u);
    }
    return -1.0;
}

// A chunk of the device's format resampled to play pitch times faster.
Mix_Chunk* Resample(const Mix_Chunk& source, float pitch)
{
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The interpolation below works on 16-bit samples only; for another device format the nullptr
    // makes ChunkFor fall back to the unchanged chunk.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || channels <= 0 ||
        SDL_AUDIO_BITSIZE(format) != 16)
        return nullptr;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels);
    const size_t frames = source.alen / frameBytes;
    // 1000 frames become 500 at pitch 2 and 2000 at pitch 0.5.
    const size_t outFrames = static_cast<size_t>(double(frames) / pitch);
    // Interpolation reads pairs of frames, and with fewer than two the unsigned frames - 2 below
    // would wrap around.
    if (frames < 2 || outFrames == 0)
        return nullptr;
    auto* out = static_cast<int16_t*>(SDL_malloc(outFrames * frameBytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (out == nullptr || chunk == nullptr)
    {
        // Either allocation may have succeeded alone; SDL_free accepts null for the other.
        SDL_free(out);
        SDL_free(chunk);
        return nullptr;
    }
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    for (size_t i = 0; i < outFrames; ++i)
    {
        const double position = double(i) * pitch;
        // Near the end the position can pass the last pair, so left and t are capped and the last
        // frame repeats. With 4 frames at pitch 0.5, output frame 7 sits at 3.5: left is 2, t is
        // 1, and the result is frame 3.
        const size_t left = std::min(static_cast<size_t>(position), frames - 2);
        const double t = std::min(position - double(left), 1.0);
        for (int c = 0; c < channels; ++c)
        {
            const double a = in[left * channels + c];
            const double b = in[(left + 1) * channels + c];
            out[i * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    // Marks the buffer as owned by the chunk, so Mix_FreeChunk releases it too; that is why both
    // blocks come from SDL_malloc.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(outFrames * frameBytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void AppendU16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath)
{
    if (std::shared_ptr<AudioClip> cached = AudioSystem::CachedClip(resourcePath))
        return cached;
    const std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(resourcePath);
    if (!bytes)
    {
        Debug::LogError("AudioClip: no sound at '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    const size_t slash = resourcePath.rfind('/');
    // The name is what follows the last slash: "Audio/Coin" gives "Coin".
    std::string name(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    std::shared_ptr<AudioClip> clip = FromFileBytes(std::move(name), *bytes);
    if (!clip)
    {
        Debug::LogError("AudioClip: '" + std::string(resourcePath) + "' is not a sound file");
        return nullptr;
    }
    // Only successful loads are cached, so a failed path is read, and its error logged, again at
    // the next call.
    AudioSystem::CacheClip(std::string(resourcePath), clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFileBytes(std::string name, std::span<const uint8_t> bytes)
{
    double length = WaveLength(bytes);
    Mix_Chunk* chunk = nullptr;
    if (AudioSystem::Open() && !bytes.empty())
    {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL_mixer close the stream, also when loading fails. The samples are decoded
        // into the chunk, so the caller's bytes may go away afterwards.
        chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        // With no WAVE header the length follows from the decoded size in the device's format:
        // 176400 bytes at 44100 Hz, 2 channels and 16 bits last 1 second.
        if (chunk != nullptr && length < 0.0)
        {
            int frequency = 0;
            int channels = 0;
            Uint16 format = 0;
            if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && frequency > 0 && channels > 0)
                length =
                    double(chunk->alen) / (double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
        }
        // A valid header with samples the mixer refuses still gives a clip, silent but with its
        // length.
        if (chunk == nullptr && length >= 0.0)
            Debug::LogWarning("AudioClip: the device cannot play '" + name + "': " + Mix_GetError());
    }
    if (length < 0.0)
    {
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, static_cast<float>(length)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const int16_t> samples,
                                                  int32_t sampleRate)
{
    if (sampleRate <= 0)
        return nullptr;
    std::vector<uint8_t> wave;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    wave.reserve(44 + dataBytes);
    wave.insert(wave.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 44 header bytes less 8 is 36, plus the
    // samples.
    AppendU32(wave, 36 + dataBytes);
    wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    AppendU32(wave, 16);
    AppendU16(wave, 1); // PCM
    AppendU16(wave, 1); // mono
    AppendU32(wave, static_cast<uint32_t>(sampleRate));
    // Bytes per second: one channel of 2-byte samples.
    AppendU32(wave, static_cast<uint32_t>(sampleRate) * 2);
    AppendU16(wave, 2);
    AppendU16(wave, 16);
    wave.insert(wave.end(), {'d', 'a', 't', 'a'});
    AppendU32(wave, dataBytes);
    for (const int16_t sample : samples)
        AppendU16(wave, static_cast<uint16_t>(sample));
    return FromFileBytes(std::move(name), wave);
}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : m_Name(std::move(name)), m_Chunk(chunk), m_Length(length)
{
}

AudioClip::~AudioClip()
{
    // Freeing a chunk also stops the channels playing it.
    for (auto& [pitch, chunk] : m_Pitched)
        Mix_FreeChunk(chunk);
    if (m_Chunk != nullptr)
        Mix_FreeChunk(m_Chunk);
}

Mix_Chunk* AudioClip::ChunkFor(float pitch)
{
    if (m_Chunk == nullptr)
        return nullptr;
    // Rounding to hundredths keeps the cache small, at most 151 steps from 50 to 200. A pitch of
    // 1.256 becomes step 126, and 1.004 becomes 100, the clip itself.
    const int32_t step = static_cast<int32_t>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100.0f));
    if (step == 100)
        return m_Chunk;
    for (const auto& [known, chunk] : m_Pitched)
    {
        if (known == step)
            return chunk;
    }
    Mix_Chunk* chunk = Resample(*m_Chunk, float(step) / 100.0f);
    // The fallback plays at normal pitch and is not stored in m_Pitched, or the destructor would
    // free m_Chunk twice.
    if (chunk == nullptr)
        return m_Chunk;
    m_Pitched.emplace_back(step, chunk);
    return chunk;
}

} // namespace Engine
