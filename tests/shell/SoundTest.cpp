#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "gamedata/GameDataMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

/// SDL's disk driver writes what the mixer plays to a file, in real time.
class DiskAudio {
public:
    DiskAudio() : m_file(m_folder.Path() / "heard.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
    }

    ~DiskAudio() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    /// The loudest sample that the device has played since the last call, after it has played on for a while.
    int LoudestSinceLastAsked() {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::ifstream file(m_file, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(m_read));
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        m_read += bytes.size() - bytes.size() % 2;
        int loudest = 0;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + at, 2);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

private:
    TempDir m_folder;
    std::filesystem::path m_file;
    std::size_t m_read = 0;
};

TEST(SoundTest, AButtonPressIsHeardAndNothingOnceSoundIsSwitchedOff) {
    DiskAudio speaker;
    AppConfig config = Game::DefaultConfig();
    config.isSoundOn = true;
    Game game({}, config);
    game.WaitUntilLoaded();
    game.Wait(1);
    EXPECT_EQ(speaker.LoudestSinceLastAsked(), 0) << "the ball game is silent until something happens";

    game.Tap("Menu");
    EXPECT_GT(speaker.LoudestSinceLastAsked(), 2000);

    game.Wait(1);
    GameDataMgr::instance().SetPlayVoiceEnable(false);
    game.Tap("MenuClose");
    game.Wait(1);
    game.Tap("Menu");
    EXPECT_EQ(speaker.LoudestSinceLastAsked(), 0);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "no audio device"), 0);
}

}  // namespace
}  // namespace yard
