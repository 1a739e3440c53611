/*
 * Checks the game's sound in two ways: by recording what the device plays, and by computing on the
 * samples of the audio files. DiskAudio sends SDL's output to a temporary file and measures the
 * loudest sample after a mark, which shows whether a button press is heard. The other tests read
 * clips through SamplesOf, find the pitch of the combo notes, and add clips up as a mixer would to
 * see how much headroom remains. The recording runs in real time, so a mark has to be set before
 * the action whose sound is wanted.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>
#include <span>
#include <thread>

#include "core/resources/AudioAssetMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/system/Files.h"
#include "gamedata/GameDataMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

/// SDL's disk driver writes what the mixer plays to a file, in real time.
class DiskAudio {
public:
    // Must exist before the Game, since SDL looks at these variables when it opens its audio
    // device. Declared first in the test, it is also destroyed last, so the folder outlives the
    // game that writes into it.
    DiskAudio() : m_file(m_folder.Path() / "heard.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    }

    ~DiskAudio() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // A copy would clear the environment variables when it is destroyed, while the first object
    // still relies on them.
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    /// From here on.
    void Mark() { m_from = Written(); }

    /// The loudest sample in the half second that the device played from the mark on.
    int Loudest() const {
        // 22,050 ticks of two 16-bit samples make 88,200 bytes.
        constexpr std::uintmax_t kHalfSecond = 44'100 / 2 * 2 * sizeof(std::int16_t);
        // The deadline keeps a stalled device from hanging the test. The shortfall is reported
        // below, and the samples that did arrive are still measured.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Written() < m_from + kHalfSecond && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::ifstream file(m_file, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(m_from));
        std::vector<std::int16_t> samples(kHalfSecond / sizeof(std::int16_t));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(kHalfSecond));
        // A short read leaves the tail of the buffer unfilled, so it is cut to what was read.
        samples.resize(static_cast<std::size_t>(file.gcount()) / sizeof(std::int16_t));
        EXPECT_EQ(samples.size() * sizeof(std::int16_t), kHalfSecond) << "the device fell silent";
        int loudest = 0;
        for (const std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        return loudest;
    }

private:
    // Declared before m_file, whose initializer asks it for the path.
    TempDir m_folder;
    std::filesystem::path m_file;
    std::uintmax_t m_from = 0;

    // The size of the recording so far. A file the driver has not created yet counts as 0 bytes,
    // so a mark can be set at any time.
    std::uintmax_t Written() const {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(m_file, missing);
        return missing ? 0 : size;
    }
};

TEST(SoundTest, AButtonPressIsHeardAndNothingOnceSoundIsSwitchedOff) {
    DiskAudio speaker;
    AppConfig config = Game::DefaultConfig();
    config.isSoundOn = true;
    Game game({}, config);
    game.WaitUntilLoaded();
    game.Wait(1);
    speaker.Mark();
    EXPECT_EQ(speaker.Loudest(), 0) << "the ball game is silent until something happens";

    speaker.Mark();
    game.Tap("Menu");
    EXPECT_GT(speaker.Loudest(), 2000);

    // Lets the first press fade, then switches sound off before the menu closes, so that neither
    // can leak into the last measurement.
    game.Wait(1);
    GameDataMgr::instance().SetPlayVoiceEnable(false);
    game.Tap("MenuClose");
    game.Wait(1);
    speaker.Mark();
    game.Tap("Menu");
    EXPECT_EQ(speaker.Loudest(), 0);
    // Silence proves something only if there was a device to be silent.
    EXPECT_EQ(game.Logged(LogLevel::Warning, "no audio device"), 0);
}

// Takes the file as a 44-byte header followed by 16-bit samples in the machine's byte order: 1,044
// bytes give 500 samples.
std::vector<std::int16_t> SamplesOf(AudioAssetName name) {
    constexpr std::size_t kHeaderBytes = 44;
    const std::string file = Files::Read(AudioAssetMgr::instance().GetAudioClip(name)->file).value();
    std::vector<std::int16_t> samples((file.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), file.data() + kHeaderBytes, 2 * samples.size());
    return samples;
}

constexpr float kRate = 44'100;

// Counts from 1 and relies on the combo clips being consecutive in the enum: Combo(1) is
// BallComb1, Combo(7) the sixth entry after it.
AudioAssetName Combo(int combo) {
    return static_cast<AudioAssetName>(static_cast<int>(AudioAssetName::BallComb1) + combo - 1);
}

/// The semitone above 220 Hz that rings loudest while the note sounds, from 0.1 s to 0.4 s.
float StrongestSemitone(const std::vector<std::int16_t>& samples) {
    // Skips 4,410 samples and keeps 13,230, so a clip needs at least 17,640 samples; a shorter one
    // would put the span out of range.
    const auto body =
        std::span(samples).subspan(static_cast<std::size_t>(0.1f * kRate), static_cast<std::size_t>(0.3f * kRate));
    float strongest = 0;
    double strongestPower = 0;
    // Four octaves: step 0 is 220 Hz, step 12 is 440 Hz and step 47 about 3,322 Hz. Each step runs
    // the Goertzel algorithm, which measures one frequency without a full Fourier transform.
    for (int semitone = 0; semitone < 48; ++semitone) {
        const float hertz = 220 * std::exp2(static_cast<float>(semitone) / 12);
        const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / kRate);
        double last = 0;
        double beforeLast = 0;
        for (const std::int16_t sample : body)
            beforeLast = std::exchange(last, sample + coefficient * last - beforeLast);
        // The last two states are enough for the power at this frequency; the phase is not needed.
        const double power = last * last + beforeLast * beforeLast - coefficient * last * beforeLast;
        if (power > strongestPower) std::tie(strongest, strongestPower) = std::tuple(hertz, power);
    }
    // Stays 0 for a silent clip, which then fails the lower bound of 400 in the test below.
    return strongest;
}

TEST(SoundTest, EachComboOfAChainRingsHigherThanTheLast) {
    Game game;
    std::vector<float> notes;
    for (int combo = 1; combo <= 7; ++combo) notes.push_back(StrongestSemitone(SamplesOf(Combo(combo))));
    // With less_equal as the order, two equal neighbours count as unsorted, so the notes must
    // strictly rise.
    EXPECT_TRUE(std::ranges::is_sorted(notes, std::less_equal<>())) << testing::PrintToString(notes);
    EXPECT_THAT(notes, testing::Each(testing::AllOf(testing::Gt(400), testing::Lt(1600))));
}

// The mixer adds what plays at once: a quick chain of seven merges that pays coins, over the music.
TEST(SoundTest, AQuickChainOverTheMusicLeavesHeadroom) {
    Game game;
    // Sums are kept as int, because several 16-bit clips together can exceed 32,767 and would
    // wrap.
    std::vector<int> mix(static_cast<std::size_t>(3 * kRate));
    const auto add = [&](AudioAssetName name, float at) {
        const std::vector<std::int16_t> samples = SamplesOf(name);
        const auto start = static_cast<std::size_t>(at * kRate);
        for (std::size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) mix[start + i] += samples[i];
    };
    add(AudioAssetName::BuildiingBGM, 0);
    // The merges start 0.05 s apart, the seventh at 0.3 s, so that their sounds overlap.
    for (int combo = 1; combo <= 7; ++combo) add(Combo(combo), 0.05f * static_cast<float>(combo - 1));
    add(AudioAssetName::Coin, 0.2f);
    add(AudioAssetName::UIButton, 0.1f);
    const auto [low, high] = std::ranges::minmax(mix);
    // The limit is about 26,213. Negating the lowest value lets a deep trough count like a high
    // peak.
    EXPECT_LT(std::max(high, -low), 0.8 * std::numeric_limits<std::int16_t>::max());
}

}  // namespace
}  // namespace yard
