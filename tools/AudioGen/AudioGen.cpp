// Makes the game's sounds and music: every file under data/Audio/ is synthesised here from sine
// waves, noise and simple envelopes, so the sounds are our own and can be made again at will.
//
//   cmake --build --preset default --target marigold_audiogen
//   build/default/marigold_audiogen data/Audio
//
// The output is the same on every run (the noise comes from a fixed seed): regenerating changes no
// byte unless this file changed. Files are 16-bit mono WAV at 22050 Hz.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace
{

constexpr int kRate = 22050;
constexpr double kPi = std::numbers::pi;

using Buffer = std::vector<double>;

// A fixed noise source (so that every run writes the same bytes).
class Noise
{
public:
    explicit Noise(uint32_t seed) : m_State(seed) {}
    double Next() // uniform in [-1, 1]
    {
        m_State = m_State * 1664525u + 1013904223u;
        return double(m_State >> 8) / double(1u << 23) - 1.0;
    }

private:
    uint32_t m_State;
};

Buffer Silence(double seconds)
{
    return Buffer(static_cast<size_t>(seconds * kRate), 0.0);
}

double Time(size_t i)
{
    return double(i) / kRate;
}

// Attack-decay envelope: rises over attack seconds, then falls exponentially (decay = time to
// fall to 1/e).
double Envelope(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A sine with a few harmonics of given strengths.
double Tone(double phase, const std::vector<double>& harmonics)
{
    double value = 0.0;
    for (size_t h = 0; h < harmonics.size(); ++h)
        value += harmonics[h] * std::sin(phase * double(h + 1));
    return value;
}

double NoteFrequency(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Adds a plucked or bell-like note at a start time; wraps around the end when loop is set.
void AddNote(Buffer& out, double start, double frequency, double length, double volume,
             const std::vector<double>& harmonics, double attack, double decay, bool loop)
{
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count; ++i)
    {
        size_t at = first + i;
        if (at >= out.size())
        {
            if (!loop)
                break;
            at %= out.size();
        }
        const double t = Time(i);
        const double release = std::min(1.0, (length - t) / 0.05); // no click at the cut
        out[at] += volume * Envelope(t, attack, decay) * release * Tone(2.0 * kPi * frequency * t, harmonics);
    }
}

// One-pole low-pass filter with a cut-off moving over time.
void LowPass(Buffer& buffer, const std::function<double(double)>& cutoff)
{
    double state = 0.0;
    for (size_t i = 0; i < buffer.size(); ++i)
    {
        const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff(Time(i)) / kRate);
        state += alpha * (buffer[i] - state);
        buffer[i] = state;
    }
}

// The same filter for a loop: it runs over the buffer twice and keeps the second pass, so that the
// start follows on from the end without a seam.
void LowPassLoop(Buffer& buffer, double cutoff)
{
    const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
    double state = 0.0;
    for (int pass = 0; pass < 2; ++pass)
    {
        for (double& v : buffer)
        {
            state += alpha * (v - state);
            if (pass == 1)
                v = state;
        }
    }
}

// Short fades at both ends of a one-shot sound, so it neither starts nor stops with a click.
void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds)
{
    const auto in = static_cast<size_t>(inSeconds * kRate);
    const auto out = static_cast<size_t>(outSeconds * kRate);
    for (size_t i = 0; i < in && i < buffer.size(); ++i)
        buffer[i] *= double(i) / double(in);
    for (size_t i = 0; i < out && i < buffer.size(); ++i)
        buffer[buffer.size() - 1 - i] *= double(i) / double(out);
}

void Normalise(Buffer& buffer, double peak)
{
    double max = 0.0;
    for (const double v : buffer)
        max = std::max(max, std::abs(v));
    if (max > 0.0)
    {
        for (double& v : buffer)
            v *= peak / max;
    }
}

bool WriteWave(const std::filesystem::path& path, const Buffer& buffer)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    auto u32 = [&file](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            file.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&file](uint16_t v)
    {
        file.put(static_cast<char>(v));
        file.put(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<uint32_t>(buffer.size() * 2);
    file.write("RIFF", 4);
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    for (const double v : buffer)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
    return static_cast<bool>(file);
}

// ---- the sounds --------------------------------------------------------------------------------

// A short dry tick for buttons and toggles.
Buffer Click()
{
    Buffer out = Silence(0.05);
    Noise noise(11);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i);
        out[i] = (0.6 * std::sin(2.0 * kPi * 1800.0 * t) + 0.4 * noise.Next()) * std::exp(-t / 0.006);
    }
    LowPass(out, [](double) { return 6000.0; });
    Normalise(out, 0.7);
    return out;
}

// Two bright metallic notes, the second higher: a coin.
Buffer Coin()
{
    Buffer out = Silence(0.45);
    const std::vector<double> metal{1.0, 0.0, 0.35, 0.0, 0.15};
    AddNote(out, 0.0, 987.8, 0.12, 0.8, metal, 0.002, 0.05, false);
    AddNote(out, 0.07, 1318.5, 0.38, 0.9, metal, 0.002, 0.12, false);
    Normalise(out, 0.75);
    return out;
}

// Three rising glassy notes: a gem.
Buffer Gem()
{
    Buffer out = Silence(0.7);
    const std::vector<double> glass{1.0, 0.2, 0.0, 0.1};
    const double notes[] = {1568.0, 1975.5, 2637.0};
    for (int n = 0; n < 3; ++n)
        AddNote(out, 0.06 * n, notes[n], 0.6 - 0.06 * n, 0.7, glass, 0.003, 0.15, false);
    Normalise(out, 0.7);
    return out;
}

// Noise swept through a moving filter, swelling and fading: something flies past.
Buffer Whoosh()
{
    Buffer out = Silence(0.6);
    Noise noise(23);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i) / 0.6;
        out[i] = noise.Next() * std::sin(kPi * t) * std::sin(kPi * t);
    }
    LowPass(out, [](double t) { return 300.0 + 2600.0 * std::sin(kPi * t / 0.6); });
    LowPass(out, [](double t) { return 400.0 + 3000.0 * std::sin(kPi * t / 0.6); });
    Normalise(out, 0.6);
    return out;
}

// A deep two-note horn with a slow swell and a little vibrato: a ship.
Buffer ShipHorn()
{
    const double length = 1.8;
    Buffer out = Silence(length);
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i);
        const double swell = std::min(1.0, t / 0.15) * std::min(1.0, (length - t) / 0.4);
        const double vibrato = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.0 * t);
        double value = 0.0;
        for (const double base : {98.0, 146.8})
        {
            const double phase = 2.0 * kPi * base * vibrato * t;
            for (int h = 1; h <= 8; ++h) // a soft sawtooth
                value += std::sin(phase * h) / h;
        }
        out[i] = value * swell;
    }
    LowPass(out, [](double) { return 900.0; });
    Normalise(out, 0.8);
    return out;
}

// A small hand bell: partials that do not sit on a harmonic series, ringing out.
Buffer Bell()
{
    Buffer out = Silence(1.2);
    const double base = 1245.0;
    const double partials[][3] = {{1.0, 1.0, 0.6}, {2.76, 0.5, 0.35}, {5.40, 0.25, 0.2}, {8.93, 0.12, 0.12}};
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i);
        double value = 0.0;
        for (const auto& p : partials)
            value += p[1] * std::sin(2.0 * kPi * base * p[0] * t) * Envelope(t, 0.001, p[2]);
        out[i] = value;
    }
    Normalise(out, 0.6);
    return out;
}

// A quick upward chirp with a sparkle: a star flying to its place.
Buffer Star()
{
    Buffer out = Silence(0.35);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        const double t = Time(i);
        const double frequency = 900.0 + 2400.0 * (t / 0.35);
        phase += 2.0 * kPi * frequency / kRate;
        out[i] = (std::sin(phase) + 0.3 * std::sin(3.0 * phase)) * Envelope(t, 0.01, 0.09);
    }
    Normalise(out, 0.6);
    return out;
}

// A short brass-like fanfare rising to a held chord: a prestige rank gained.
Buffer RankUp()
{
    Buffer out = Silence(1.3);
    const std::vector<double> brass = {1.0, 0.6, 0.4, 0.25, 0.12};
    // G4, C5, E5, then the C major chord held.
    const double notes[][3] = {{0.0, 392.0, 0.16}, {0.14, 523.25, 0.16}, {0.28, 659.25, 0.16}};
    for (const auto& note : notes)
        AddNote(out, note[0], note[1], note[2], 0.5, brass, 0.01, 0.3, false);
    for (const double frequency : {523.25, 659.25, 783.99})
        AddNote(out, 0.44, frequency, 0.8, 0.3, brass, 0.02, 0.6, false);
    LowPass(out, [](double) { return 3500.0; });
    FadeEdges(out, 0.002, 0.2);
    Normalise(out, 0.7);
    return out;
}

// Four quick rising metallic ticks that loop without a seam: amounts counting up while a
// multiplier card multiplies them.
Buffer Multiply()
{
    Buffer out = Silence(0.48);
    const std::vector<double> metal{1.0, 0.0, 0.3, 0.0, 0.12};
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int n = 0; n < 4; ++n)
        AddNote(out, 0.12 * n, notes[n], 0.1, 0.6 + 0.1 * n, metal, 0.002, 0.04, true);
    Normalise(out, 0.6);
    return out;
}

// A calm harbour tune: four bars of soft chords, a walking bass and a plucked melody, made to
// loop without a seam (notes that ring past the end continue at the start).
Buffer Harbour()
{
    const double beat = 60.0 / 84.0;
    const int bars = 4;
    Buffer out = Silence(bars * 4 * beat);
    // C, A minor, F, G (semitones from A4).
    const int chords[bars][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    const int bass[bars] = {-33, -36, -40, -38};
    const std::vector<double> pad{1.0, 0.25, 0.08};
    const std::vector<double> pluck{1.0, 0.45, 0.2, 0.1};
    for (int bar = 0; bar < bars; ++bar)
    {
        const double start = bar * 4 * beat;
        for (const int note : chords[bar])
            AddNote(out, start, NoteFrequency(note), 4.2 * beat, 0.16, pad, 0.6, 2.5, true);
        AddNote(out, start, NoteFrequency(bass[bar]), 1.9 * beat, 0.35, pad, 0.02, 0.9, true);
        AddNote(out, start + 2 * beat, NoteFrequency(bass[bar] + 7), 1.9 * beat, 0.3, pad, 0.02, 0.9, true);
    }
    // A pentatonic melody over the chords: (beat, semitones from A4) per note.
    const double melody[][2] = {{0, 3},  {1, 7},   {1.5, 5}, {2, 3},    {3, 0},  {4, 0},
                                {5, 3},  {5.5, 5}, {6, 7},   {8, 8},    {9, 7},  {9.5, 5},
                                {10, 3}, {12, 2},  {13, 3},  {13.5, 5}, {14, 2}, {15, -2}};
    for (const auto& note : melody)
        AddNote(out, note[0] * beat, NoteFrequency(int(note[1])), 1.2 * beat, 0.28, pluck, 0.005, 0.35, true);
    LowPassLoop(out, 3500.0);
    Normalise(out, 0.5);
    return out;
}

// The world map's tune: an open sea song in D dorian, slower than the harbour's, with long swelling
// chords, a drone-like bass and a sparse bell melody; four bars that loop without a seam.
Buffer Voyage()
{
    const double beat = 60.0 / 72.0;
    const int bars = 4;
    Buffer out = Silence(bars * 4 * beat);
    // D minor, C, G, D minor (semitones from A4).
    const int chords[bars][3] = {{-7, -4, 0}, {-9, -5, -2}, {-14, -10, -7}, {-7, -4, 0}};
    const int bass[bars] = {-31, -33, -38, -31};
    const std::vector<double> pad{1.0, 0.35, 0.12, 0.05};
    const std::vector<double> bell{1.0, 0.15, 0.3, 0.05};
    for (int bar = 0; bar < bars; ++bar)
    {
        const double start = bar * 4 * beat;
        for (const int note : chords[bar])
            AddNote(out, start, NoteFrequency(note), 4.3 * beat, 0.14, pad, 1.2, 3.0, true);
        AddNote(out, start, NoteFrequency(bass[bar]), 3.9 * beat, 0.4, pad, 0.3, 2.0, true);
    }
    const double melody[][2] = {{0, 5}, {1.5, 7}, {2, 12},  {4, 10},  {5.5, 7},   {6, 3},  {8, 2},
                                {9, 5}, {9.5, 7}, {10, 10}, {12, 12}, {13.5, 10}, {14, 7}, {15, 5}};
    for (const auto& note : melody)
        AddNote(out, note[0] * beat, NoteFrequency(int(note[1])), 1.6 * beat, 0.22, bell, 0.01, 0.6, true);
    LowPassLoop(out, 3000.0);
    Normalise(out, 0.5);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: marigold_audiogen <data/Audio folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::pair<const char*, Buffer (*)()> sounds[] = {
        {"Click.wav", &Click},
        {"Coin.wav", &Coin},
        {"Gem.wav", &Gem},
        {"Whoosh.wav", &Whoosh},
        {"ShipHorn.wav", &ShipHorn},
        {"Bell.wav", &Bell},
        {"Star.wav", &Star},
        {"RankUp.wav", &RankUp},
        {"Multiply.wav", &Multiply},
        {"Music/Harbour.wav", &Harbour},
        {"Music/Voyage.wav", &Voyage},
    };
    for (const auto& [name, make] : sounds)
    {
        const std::filesystem::path path = folder / name;
        Buffer sound = make();
        if (std::string(name).find("Music/") != 0)
            FadeEdges(sound, 0.001, 0.01);
        if (!WriteWave(path, sound))
        {
            std::cerr << "marigold_audiogen: cannot write " << path << "\n";
            return 1;
        }
        std::cout << "wrote " << path.string() << "\n";
    }
    return 0;
}
