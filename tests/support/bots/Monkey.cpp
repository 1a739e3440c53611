#include <fmt/format.h>

#include "core/access/InstanceGetter.h"
#include "engine/system/Prefs.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/BallGameMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

/// Longer than any stage transition, during which a game may hide its buttons.
constexpr float kLongestWithoutButton = 30;

/// Longer than a drop's wait for the next ball or a magnet at work.
constexpr float kLongestWithoutBall = 5;

/// A ball game with nothing to drop, no window to answer and no stage changing looks dead to the player.
class BallWatch {
public:
    void Look(Game& game) {
        const Ref<BallGameMgr> ball = InstanceGetter<BallGameMgr>::instance();
        const std::vector<BaseWindow*> windows = WindowMgr::instance().OpenWindows();
        const bool isPlaying = ball && !windows.empty() && windows.back()->windowName() == WindowAssetName::BallUI &&
                               !game.App().IsPaused();
        if (!isPlaying || ball->currentBall() || ball->isGamePause() || ball->isGameOver()) {
            m_lastAlive = Time::RealNow();
        } else if (Time::RealNow() - m_lastAlive > kLongestWithoutBall) {
            throw std::runtime_error(
                fmt::format("the ball game has had no ball to drop for {:.1f} s", Time::RealNow() - m_lastAlive));
        }
    }

private:
    float m_lastAlive = Time::RealNow();
};

/// Adds a look after every frame for as long as it lives, keeping the look that was there.
class WatchingFrames {
public:
    WatchingFrames(Game& game, std::function<void()> look) : m_game(game), m_before(game.afterFrame) {
        game.afterFrame = [before = m_before, look = std::move(look)] {
            if (before) before();
            look();
        };
    }
    ~WatchingFrames() { m_game.afterFrame = m_before; }
    WatchingFrames(const WatchingFrames&) = delete;
    WatchingFrames& operator=(const WatchingFrames&) = delete;

private:
    Game& m_game;
    std::function<void()> m_before;
};

Vec2 AnyPoint(Game& game) {
    const Vec2 share{game.dice.Float(), game.dice.Float()};
    return share * Vec2(Screen::Size());
}

/// What the player holds never falls below nothing, whatever was tapped.
void CheckHoldings() {
    std::vector<std::pair<std::string, int>> held = {{"coins", GameDataMgr::instance().gameData().coin()}};
    for (const int item : {BagDataMgr::DIAMOND_ITEM_ID, BagDataMgr::kWildBallItemId, BagDataMgr::kAutoMergeItemId,
                           BagDataMgr::kHammerItemId, BagDataMgr::kRefreshItemId}) {
        held.emplace_back(fmt::format("item {}", item), BagDataMgr::instance().GetItemCnt(item));
    }
    // Read as stored, since reading the wheel's own count may hand out tickets.
    for (const std::string_view key : {"raffleTicket", "multipleTimesTicket"}) {
        const auto stored = Prefs::All().find(key);
        const auto* count = stored == Prefs::All().end() ? nullptr : std::get_if<std::int64_t>(&stored->second);
        if (count) held.emplace_back(key, static_cast<int>(*count));
    }
    for (const auto& [what, count] : held) {
        if (count < 0) throw std::runtime_error(fmt::format("{} {} held", count, what));
    }
}

void DoAnything(Game& game, const std::vector<Game::Target>& buttons) {
    const int roll = game.dice.Int(0, 100);
    if (roll < 35 && !buttons.empty()) {
        const Vec2 point = buttons[game.dice.Int(0, std::ssize(buttons))].point;
        for (int taps = game.dice.Int(0, 4) == 0 ? 3 : 1; taps > 0; --taps) game.Tap(point);
    } else if (roll < 60) {
        game.Tap(AnyPoint(game));
    } else if (roll < 84) {
        const Vec2 from = AnyPoint(game);
        const Vec2 to = AnyPoint(game);
        game.Drag(from, to, game.dice.Float(0, 0.5f));
    } else if (roll < 88) {
        game.App().SetFocus(game.dice.Int(0, 2) == 0);
    } else if (roll < 96) {
        game.Wait(game.dice.Float(0, 3.5f));
    } else {
        // Random play alone would seldom get as far as a level-up or a cleared stage.
        RunBot(game, game.dice.Float(1, 10));
    }
}

}  // namespace

void RunMonkey(Game& game, float seconds) {
    float lastButtonSeen = Time::RealNow();
    BallWatch ballWatch;
    const WatchingFrames watching(game, [&] { ballWatch.Look(game); });
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end && !game.App().Failure();) {
        const std::vector<Game::Target> buttons = game.Buttons();
        if (!buttons.empty()) lastButtonSeen = Time::RealNow();
        if (Time::RealNow() - lastButtonSeen > kLongestWithoutButton) {
            throw std::runtime_error(fmt::format("no way on from [{}]", fmt::join(game.Windows(), ", ")));
        }
        DoAnything(game, buttons);
        game.Frames(game.dice.Int(1, 12));
        CheckHoldings();
    }
    game.App().SetFocus(true);
}

}  // namespace yard
