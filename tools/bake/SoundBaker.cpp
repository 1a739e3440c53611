/*
 * Turns the lines of a recipe into samples and stores them as a mono 16-bit WAV file. BakeSound
 * feeds each line to Recording::Follow, which sets up the buffer, mixes in notes through _Play and
 * _Sound, or adds echoes to what is there so far. The order of lines matters: the length comes
 * before the notes, and an echo after the notes it repeats. Finish then scales the whole mix to
 * the wanted peak, so note volumes count only relative to one another.
 */
#include "SoundBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace yard {
namespace {

constexpr int kSampleRate = 44'100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReleaseSeconds = 0.02;
constexpr int kEchoRepeats = 4;

// One sine wave of a voice; `ratio` multiplies the pitch of the note.
struct Partial {
    double ratio;
    double volume;
    /// How many times its volume falls by e over the length of the note.
    double decay;
};

struct Voice {
    /// The share of the note that it takes to swell.
    double attack;
    /// None: noise, filtered around the pitch.
    std::vector<Partial> partials;
};

const std::map<std::string, Voice> kVoices = {
    {"sine", {0.02, {{1, 1, 4}}}},
    {"marimba", {0.004, {{1, 1, 6}, {4, 0.25, 22}, {9.2, 0.05, 50}}}},
    {"bell", {0.003, {{1, 1, 5}, {2, 0.35, 7}, {3.01, 0.16, 10}, {5.4, 0.06, 18}}}},
    {"pluck", {0.006, {{1, 1, 5}, {2, 0.5, 8}, {3, 0.25, 12}, {4, 0.12, 16}}}},
    {"pad", {0.35, {{1, 1, 1.2}, {1.004, 0.7, 1.2}, {2, 0.18, 2}}}},
    {"hit", {0.005, {}}},
    {"wind", {0.45, {}}},
};

// Times are in seconds. The pitch glides from `fromHertz` to `toHertz`, which are equal for a
// steady note.
struct Note {
    double start;
    double seconds;
    double volume;
    double fromHertz;
    double toHertz;
};

/// "A4", "F#3", or a number of hertz.
double Hertz(const std::string& pitch) {
    // The position in the string is the semitone above C, with spaces standing for the sharps.
    // "A4" gives 12 * 4 + 9 = 57 and so 440 Hz; "F#3" gives 36 + 5 + 1 = 42, about 185 Hz.
    const std::size_t letter = std::string("C D EF G A B").find(pitch.at(0));
    if (letter == std::string::npos) return std::stod(pitch);
    const bool isSharp = pitch.at(1) == '#';
    const double semitone = 12 * std::stoi(pitch.substr(isSharp ? 2 : 1)) + static_cast<int>(letter) + isSharp;
    constexpr double kSemitoneOfA4 = 57;
    return 440 * std::exp2((semitone - kSemitoneOfA4) / 12);
}

class Recording {
public:
    void Follow(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#')) return;
        if (command == "length" || command == "loop") {
            m_isLoop = command == "loop";
            // Must come before any notes, since _Add drops samples that fall outside the buffer.
            m_samples.resize(_SampleAt(_Number(words)));
        } else if (command == "peak") {
            m_peak = _Number(words);
        } else if (command == "echo") {
            // Read in a statement of its own because the order in which function arguments are
            // evaluated is not fixed.
            const double delay = _Number(words);
            _Echo(delay, _Number(words));
        } else if (kVoices.contains(command)) {
            _Play(kVoices.at(command), words);
        } else {
            throw std::runtime_error("unknown command " + command);
        }
    }

    std::vector<std::int16_t> Finish() const {
        double loudest = 0;
        for (const double sample : m_samples) loudest = std::max(loudest, std::abs(sample));
        // Also keeps the scaling below from dividing by zero.
        if (loudest == 0) throw std::runtime_error("the recipe is silent");
        std::vector<std::int16_t> samples;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            const double left = static_cast<double>(m_samples.size() - 1 - i) / kSampleRate;
            // A plain sound fades to zero over its last 0.02 s, which is 882 samples. A loop must
            // not, or the fade would be heard at each turn.
            const double fade = m_isLoop ? 1 : std::min(left / kReleaseSeconds, 1.0);
            // With a loudest sample of 2.0 and a peak of 0.3, that sample becomes 0.3 * 32767, cut
            // to 9830.
            samples.push_back(static_cast<std::int16_t>(m_samples[i] / loudest * m_peak * fade * INT16_MAX));
        }
        return samples;
    }

private:
    static std::size_t _SampleAt(double seconds) { return std::lround(seconds * kSampleRate); }

    static double _Number(std::istream& words) {
        double number = 0;
        // A negative number is refused in the same way as a missing one.
        if (!(words >> number) || number < 0) throw std::runtime_error("a number is missing");
        return number;
    }

    // In a loop, what rings on past the end is heard at the start, so there is no seam.
    void _Add(std::size_t index, double sample) {
        if (m_isLoop) index %= m_samples.size();
        if (index < m_samples.size()) m_samples[index] += sample;
    }

    void _Play(const Voice& voice, std::istream& words) {
        Note note{.start = _Number(words)};
        const double step = _Number(words);
        note.seconds = _Number(words);
        note.volume = _Number(words);
        // Each word is one step in time. A "." sounds nothing but still moves the start on, and a
        // note longer than the step overlaps the next.
        for (std::string chord; words >> chord; note.start += step) {
            std::istringstream pitches(chord == "." ? "" : chord);
            for (std::string pitch; std::getline(pitches, pitch, '+');) {
                note.fromHertz = Hertz(pitch.substr(0, pitch.find('>')));
                // "C4>C5" glides between the two. Without '>' find returns npos, and npos + 1
                // wraps to 0, so both ends read the whole pitch.
                note.toHertz = Hertz(pitch.substr(pitch.find('>') + 1));
                _Sound(voice, note);
            }
        }
    }

    void _Sound(const Voice& voice, const Note& note) {
        double phase = 0;
        double low = 0;
        double band = 0;
        for (std::size_t i = 0, count = _SampleAt(note.seconds); i < count; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(count);
            // The glide is even in pitch, not in hertz: from 220 to 880 it passes 440 halfway.
            // Adding up the phase keeps the wave unbroken while the frequency changes.
            const double turn = kTurn * note.fromHertz * std::pow(note.toHertz / note.fromHertz, t) / kSampleRate;
            phase += turn;
            double sample = 0;
            for (const Partial& partial : voice.partials) {
                sample += std::sin(phase * partial.ratio) * partial.volume * std::exp(-partial.decay * t);
            }
            if (voice.partials.empty()) {
                // A state-variable band-pass filter over white noise.
                const double white = 2.0 * m_noise() / std::minstd_rand::max() - 1;
                // The cap, reached at about 7 kHz, keeps the filter stable.
                const double tuning = std::min(turn, 1.0);
                low += tuning * band;
                band += tuning * (white - low - 0.7 * band);
                // A higher pitch lets a wider band of noise through, and the square root evens out
                // the loudness. The cube stands in for the decay that partials would bring.
                sample = band / std::sqrt(tuning) * std::pow(1 - t, 3);
            }
            // The release lasts as long as the attack but at least 0.02 s, to avoid a click: a
            // "pad" of 2 s swells for 0.7 s and falls for 0.7 s.
            const double release = (1 - t) * note.seconds / std::max(kReleaseSeconds, voice.attack * note.seconds);
            _Add(_SampleAt(note.start) + i, sample * note.volume * std::min({t / voice.attack, release, 1.0}));
        }
    }

    void _Echo(double delay, double volume) {
        // The copy keeps repeats from being echoed again. A volume of 0.5 gives gains of 0.5,
        // 0.25, 0.125 and 0.0625.
        const std::vector<double> dry = m_samples;
        for (int repeat = 1; repeat <= kEchoRepeats; ++repeat) {
            const double gain = std::pow(volume, repeat);
            for (std::size_t i = 0; i < dry.size(); ++i) _Add(i + _SampleAt(delay * repeat), dry[i] * gain);
        }
    }

    std::vector<double> m_samples;
    // Left at its default seed, so the same recipe gives the same noise at each bake. The sequence
    // runs on from note to note.
    std::minstd_rand m_noise;
    double m_peak = 0.3;
    bool m_isLoop = false;
};

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
    out << "RIFF";
    // The size of all that follows this field: the header has 44 bytes, 8 of which come before the
    // count starts.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(kSampleRate, 4);
    put(2 * kSampleRate, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& wav) {
    std::ifstream lines(recipe);
    Recording recording;
    for (std::string line; std::getline(lines, line);) {
        try {
            recording.Follow(line);
        } catch (const std::exception& error) {
            // Adds the recipe and the line to the message, including errors that the standard
            // library throws for a malformed pitch.
            throw std::runtime_error(recipe.string() + ": " + error.what() + " in: " + line);
        }
    }
    // Finish runs before WriteWav opens the file, so a recipe that fails leaves an existing WAV as
    // it was.
    WriteWav(wav, recording.Finish());
}

}  // namespace yard
