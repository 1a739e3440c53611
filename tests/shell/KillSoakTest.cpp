#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "building/economy/GlobalOperater.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "building/ui/BuildingMainUIPanel.h"
#include "building/ui/BuildingTopUI.h"
#include "engine/physics/Physics2D.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/ui/BallUI.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/ui/BilliardsBallUI.h"
#include "games/hex/board/Chess.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/ui/HexUI.h"
#include "meta/results/RewardWindow.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"
#include "support/BilliardsGame.h"
#include "support/Game.h"
#include "support/HexGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr MainGameTypeDefine kActivities[] = {MainGameTypeDefine::e_Ball2048, MainGameTypeDefine::e_Hex,
                                              MainGameTypeDefine::e_Home, MainGameTypeDefine::e_Billiard};
/// The kill falls anywhere from the start-up to some seconds of play.
constexpr int kLongestLifeMs = 3000;
constexpr const char* kSaveFiles[] = {"BilliardsSaveData.config"};

AppConfig ConfigIn(const fs::path& folder, int seed) {
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder;
    config.seed = seed;
    return config;
}

/// Every stored key and save file, as the running game holds them.
std::uint64_t SavedState(const fs::path& folder) {
    std::string state;
    for (const auto& [key, value] : Prefs::All()) {
        state += key + '\0' + std::to_string(value.index()) + '\0';
        std::visit([&](const auto& held) { state += fmt::format("{}", held); }, value);
        state += '\n';
    }
    for (const char* name : kSaveFiles) state += Files::Read(folder / name).value_or("(none)") + '\n';
    return std::hash<std::string>{}(state);
}

/// One line through the pipe: a single write of less than a pipe's buffer arrives whole or not at all.
void Send(int report, std::string line) {
    line += '\n';
    if (line.size() > PIPE_BUF || write(report, line.data(), line.size()) != std::ssize(line)) _exit(EXIT_FAILURE);
}

/// Plays until killed, and after every saved frame sends the state that is now on disk through `report`.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int seed, MainGameTypeDefine activity, int report) {
    Game game({.firstScene = activity}, ConfigIn(folder, seed));
    game.afterFrame = [&] { Send(report, std::to_string(SavedState(folder))); };
    game.WaitUntilLoaded();
    for (;;) RunBot(game, 60);
}

/// Waits for the child, and answers whether the kill ended it rather than something before it.
bool WasKilled(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Begins the line with which a child says that it holds still until it is killed.
constexpr std::string_view kHeld = "held ";
/// How long a child asked to hold may play on before it comes to rest.
constexpr auto kLongestWayToRest = std::chrono::seconds(30);

/// The last line the child sent before it died. When its life is over it is killed; with a `hold` pipe it is first
/// asked to hold still, and killed once it says so.
std::optional<std::string> LastReport(int report, std::chrono::milliseconds life, pid_t child, int hold = -1) {
    std::optional<std::string> last;
    std::string pending;
    auto end = std::chrono::steady_clock::now() + life;
    bool isAsked = hold < 0;
    bool isKilled = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        const bool isHeld = last && last->starts_with(kHeld);
        if (!isAsked && left.count() <= 0) {
            if (write(hold, "!", 1) != 1) ADD_FAILURE() << "the child cannot be asked to hold";
            isAsked = true;
            end += kLongestWayToRest;
        } else if (!isKilled && (left.count() <= 0 || isHeld)) {
            kill(child, SIGKILL);
            isKilled = true;
        }
        pollfd waiting{.fd = report, .events = POLLIN};
        if (poll(&waiting, 1, isKilled ? 1000 : static_cast<int>(std::max<long>(left.count(), 0))) < 1) continue;
        char bytes[PIPE_BUF];
        const ssize_t got = read(report, bytes, sizeof bytes);
        if (got == 0) return last;  // every copy of the writing end is closed: the child is dead
        pending.append(bytes, std::max<ssize_t>(got, 0));
        for (std::size_t newline = pending.find('\n'); newline != pending.npos; newline = pending.find('\n')) {
            last = pending.substr(0, newline);
            pending.erase(0, newline + 1);
        }
    }
}

/// Kept as "<name>.damaged", or "<name>.damaged.2" and on for later copies.
bool IsDamagedCopy(std::string_view name) {
    return name.ends_with(".damaged") || name.find(".damaged.") != std::string_view::npos;
}

std::vector<std::string> DamagedThings(const fs::path& folder) {
    std::vector<std::string> damaged;
    for (const auto& [key, value] : Prefs::All()) {
        if (IsDamagedCopy(key)) damaged.push_back(key);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (IsDamagedCopy(entry.path().filename().string())) damaged.push_back(entry.path().filename());
    }
    return damaged;
}

/// Reads the save as the engine alone finds it, before any game touches it.
std::uint64_t StateOnDisk(const fs::path& folder) {
    const TestApp engine(ConfigIn(folder, 1));
    EXPECT_THAT(DamagedThings(folder), testing::IsEmpty());
    EXPECT_EQ(engine.Warnings(), "");
    return SavedState(folder);
}

TEST(DISABLED_KillSoak, EveryStartAfterAKillWorksAndFindsTheLastSavedFrame) {
    const TempDir folder;
    RandomSource dice(11);
    std::string saved = std::to_string(StateOnDisk(folder.Path()));
    int exact = 0;
    int justAfterASave = 0;
    for (int round = 0; round < kKills; ++round) {
        const MainGameTypeDefine activity = kActivities[round % std::size(kActivities)];
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            PlayUntilKilled(folder.Path(), round + 1, activity, report[1]);
        }
        close(report[1]);
        const auto reported = LastReport(report[0], std::chrono::milliseconds(dice.Int(0, kLongestLifeMs)), child);
        close(report[0]);
        ASSERT_TRUE(WasKilled(child)) << "round " << round << ": the game died early";

        // A kill that falls between a frame's save and its report finds one frame more than reported.
        const std::string found = std::to_string(StateOnDisk(folder.Path()));
        (found == reported.value_or(saved) ? exact : justAfterASave) += 1;
        ASSERT_FALSE(HasFailure()) << "round " << round;

        {
            Game next({.firstScene = kActivities[(round + 1) % std::size(kActivities)]}, ConfigIn(folder.Path(), 1));
            next.WaitUntilLoaded();
            next.Wait(1);
            ASSERT_EQ(next.Warnings(), "") << "round " << round;
        }
        saved = std::to_string(StateOnDisk(folder.Path()));
    }
    std::cout << kKills << " kills: " << exact << " found the last reported frame, " << justAfterASave
              << " one frame more\n";
    // That window is a few microseconds of a frame of milliseconds.
    EXPECT_LT(justAfterASave, kKills / 10);
}

// What the player sees at rest, which a kill must not take away.

/// The numbers of an activity's heads-up display and counter strip that its save holds, and its board, by name.
using Shown = std::map<std::string, std::string>;

constexpr int kKillsAtRest = 40;
/// The kill falls at a random moment of play, and lands on the first frame at rest after it.
constexpr int kLongestPlayMs = 6000;
/// At rest, nothing is in flight and what is shown and saved has not changed for this many frames.
constexpr int kRestFrames = 30;
/// How long a restarted game may take to come to rest before the round fails.
constexpr float kLongestRestart = 20;

template <class Window>
const Window& OnTop(WindowAssetName name) {
    return dynamic_cast<const Window&>(*WindowMgr::instance().Find(name));
}

std::string Joined(const auto& numbers) {
    return fmt::format("{}", fmt::join(numbers, " "));
}

/// Sorted, so that where a ball lies after a restart does not count.
std::string SortedIds(std::vector<int> ids) {
    std::ranges::sort(ids);
    return Joined(ids);
}

/// Slower than this, a ball is seen to lie still.
constexpr float kRolling = 0.05f;

/// A counter that is hidden, as one with nothing to count is in favour of a video badge, shows nothing.
std::string Seen(const Text& counter) {
    return counter.Object().IsActiveInScene() ? counter.GetText() : "";
}

/// The counters that every merge game's heads-up display shows, with those of its own.
template <class Hud>
Shown Counters(const Hud& hud, Shown own) {
    own.insert({{"level", hud.m_txtCurLevel->GetText()},
                {"next level", hud.m_txtNextLevel->GetText()},
                {"coins", hud.m_txtCoin->GetText()},
                {"score", hud.m_txtScore->GetText()},
                {"best", hud.m_txtBestScore->GetText()}});
    return own;
}

// Nothing in flight: the waiting ball may be let go, no ball is merging or still rolling.
bool IsBallGameStill() {
    const BallGameMgr& game = BallGameMgr::instance();
    const Ball* waiting = game.currentBall();
    if (!waiting || !waiting->canDrop() || game.isGameOver() || game.isGamePause()) return false;
    return std::ranges::all_of(BoardBalls(), [](const Ball* ball) {
        return ball->ballState() == BallState::PlayerBall && glm::length(ball->ballRigidbody2D().Velocity()) < kRolling;
    });
}

Shown ShownOfBallGame() {
    const auto& hud = OnTop<BallUI>(WindowAssetName::BallUI);
    return Counters(hud, {{"diamonds", hud.m_txtDiamond->GetText()},
                          {"auto-merges", Seen(*hud.m_autoMerge.count)},
                          {"wild balls", Seen(*hud.m_wildBall.count)},
                          {"board", SortedIds(BoardIds())},
                          {"waiting ball", std::to_string(BallGameMgr::instance().currentBall()->id())}});
}

// Nothing in flight: the next move waits to be placed, so no merge round is under way.
bool IsHexGameStill() {
    const ChessSpawner& spawner = ChessSpawner::instance();
    return spawner.CanUseProp() && !spawner.IsSwapping();
}

Shown ShownOfHexGame() {
    const auto& hud = OnTop<HexUI>(WindowAssetName::HexUI);
    std::vector<std::string> board;
    for (const auto& [cell, level] : CurrentHexBoard()) board.push_back(fmt::format("{}:{}", cell, level));
    std::vector<int> move;
    for (const Ref<Chess>& piece : ChessSpawner::instance().WaitingChess()) move.push_back(piece->LvIndex);
    return Counters(hud, {{"diamonds", hud.m_txtDiamond->GetText()},
                          {"hammers", Seen(*hud.m_txtHammerCnt)},
                          {"refreshes", Seen(*hud.m_txtRefreshCnt)},
                          {"board", Joined(board)},
                          {"waiting move", Joined(move)}});
}

// Nothing in flight: the workers never stop, so only the screen has to be still; see `kRisesWithTime`.
bool IsBuildingWorldStill() {
    return true;
}

Shown ShownOfBuildingWorld() {
    const auto& hud = OnTop<BuildingMainUIPanel>(WindowAssetName::BuildingMainUI);
    return {{"building", std::to_string(BuildingRecord().currentBuildingID)},
            {"coins", std::to_string(GlobalOperater::coin())},
            {"player level", hud.topUI->textLevel->GetText()},
            {"workers", hud._workerCntBtnComp.textLv->GetText()},
            {"speed", hud._workerAttrBtnComp.textLv->GetText()},
            {"earning", hud._goldEarningBtnComp.textLv->GetText()}};
}

// Nothing in flight: a ball waits to be shot and no ball on the table still rolls. The launcher is loaded again while
// the last shot's balls roll on, which a player sees.
bool IsBilliardsStill() {
    const BilliardsMgr* game = Billiards();
    if (!game || game->billiardsState != BilliardsState::WaitShoot || !game->curBall) return false;
    return std::ranges::all_of(TableBalls(),
                               [](const BilliardsBall* ball) { return glm::length(ball->rd->Velocity()) < kRolling; });
}

/// A special ball on the launcher is still the player's, and counts as held again after a restart.
std::string SpecialsHeld(const Text& counter, int specialId) {
    const int held = counter.Object().IsActiveInScene() ? std::stoi(counter.GetText().substr(1)) : 0;
    return std::to_string(held + (Billiards()->curBall->ballId == specialId ? 1 : 0));
}

Shown ShownOfBilliards() {
    const auto& hud = OnTop<BilliardsBallUI>(WindowAssetName::BilliardsBallUI);
    return Counters(hud, {{"shots", hud.shootCountTx->GetText()},
                          {"bombs", SpecialsHeld(*hud.m_txtIronBallCnt, BilliardConfig::bombBallId)},
                          {"wild balls", SpecialsHeld(*hud.m_txtWildBallCnt, BilliardConfig::wildBallId)},
                          {"launcher", std::to_string(Billiards()->curBall->ballId)},
                          {"table", SortedIds(TableIds())}});
}

struct RestView {
    MainGameTypeDefine activity;
    std::string_view name;
    WindowAssetName screen;
    bool (*isStill)();
    Shown (*read)();
    /// A number that time alone raises: it may have grown after a restart, and its save is never still.
    std::string_view risesWithTime;
};

const RestView kRestViews[] = {
    {MainGameTypeDefine::e_Ball2048, "ball game", WindowAssetName::BallUI, IsBallGameStill, ShownOfBallGame, ""},
    {MainGameTypeDefine::e_Hex, "hexagon game", WindowAssetName::HexUI, IsHexGameStill, ShownOfHexGame, ""},
    // The idle coins rise as the workers lay bricks, and the record is saved every few seconds as they work.
    {MainGameTypeDefine::e_Home, "building world", WindowAssetName::BuildingMainUI, IsBuildingWorldStill,
     ShownOfBuildingWorld, "coins"},
    {MainGameTypeDefine::e_Billiard, "billiards", WindowAssetName::BilliardsBallUI, IsBilliardsStill, ShownOfBilliards,
     ""},
};

std::string Line(const Shown& shown) {
    std::string line;
    for (const auto& [name, value] : shown) line += fmt::format("{}={}\t", name, value);
    return line;
}

Shown FromLine(std::string_view line) {
    Shown shown;
    for (std::size_t tab = line.find('\t'); tab != line.npos; tab = line.find('\t')) {
        const std::string_view field = line.substr(0, tab);
        const std::size_t equals = field.find('=');
        shown.emplace(field.substr(0, equals), field.substr(equals + 1));
        line.remove_prefix(tab + 1);
    }
    return shown;
}

/// Open by themselves as an activity starts, and hide none of its counters: the how-to-play overlay of the ball game
/// and billiards (the press that closes it also plays) and the building world's entry offer.
constexpr WindowAssetName kStartOverlays[] = {WindowAssetName::GuideUI, WindowAssetName::RemoveAdsUI};

/// The activity whose screen is on top, under a start overlay; null when none is.
const RestView* ViewOnTop() {
    std::vector<BaseWindow*> windows = WindowMgr::instance().OpenWindows();
    if (!windows.empty() && std::ranges::count(kStartOverlays, windows.back()->windowName()) > 0) windows.pop_back();
    if (windows.empty()) return nullptr;
    const auto view = std::ranges::find(kRestViews, windows.back()->windowName(), &RestView::screen);
    return view == std::end(kRestViews) ? nullptr : &*view;
}

const RestView& ViewNamed(std::string_view name) {
    return *std::ranges::find(kRestViews, name, &RestView::name);
}

/// Tells, frame by frame, whether the activity on top is at rest, and what it shows then. The bot may play its way
/// from one activity into another.
class RestWatch {
public:
    explicit RestWatch(Game& game) : m_game(game) {}

    /// Call once after each frame.
    bool IsAtRest() {
        const RestView* view = ViewOnTop();
        if (!view || m_game.App().IsPaused() || !view->isStill()) {
            m_stillFrames = 0;
            return false;
        }
        m_shown = view->read();
        m_shown["activity"] = view->name;
        Shown steady = m_shown;
        if (view->risesWithTime.empty()) {
            steady["save"] = std::to_string(SavedState(m_game.SaveDir()));
        } else {
            steady.erase(std::string(view->risesWithTime));
        }
        m_stillFrames = steady == m_steady ? m_stillFrames + 1 : 0;
        m_steady = std::move(steady);
        return m_stillFrames >= kRestFrames;
    }
    const Shown& Seen() const { return m_shown; }

private:
    Game& m_game;
    Shown m_shown;
    Shown m_steady;
    int m_stillFrames = 0;
};

/// Plays until asked through `hold` to hold still; then, at the first frame at rest, sends what is shown through
/// `report` and waits to be killed. Sends what is shown at every change of it at rest, too.
[[noreturn]] void PlayUntilKilledAtRest(const fs::path& folder, int seed, const RestView& start, int report, int hold) {
    Game game({.firstScene = start.activity}, ConfigIn(folder, seed));
    RestWatch watch(game);
    std::string sent;
    game.afterFrame = [&] {
        if (!watch.IsAtRest()) return;
        pollfd asked{.fd = hold, .events = POLLIN};
        const bool isAsked = poll(&asked, 1, 0) == 1;
        const std::string line = Line(watch.Seen());
        if (isAsked) {
            Send(report, std::string(kHeld) + line);
            for (;;) pause();
        }
        if (line != sent) Send(report, sent = line);
    };
    game.WaitUntilLoaded();
    for (;;) RunBot(game, 60);
}

/// What differs, one line each; a number that rises with time may only have grown.
std::string Losses(const Shown& shown, const Shown& found, std::string_view risesWithTime) {
    std::string losses;
    for (const auto& [name, value] : shown) {
        const auto other = found.find(name);
        const std::string now = other == found.end() ? "(nothing)" : other->second;
        const bool isKept = name == risesWithTime ? std::stoll(now) >= std::stoll(value) : now == value;
        if (!isKept) losses += fmt::format("\n  {}: shown \"{}\", found \"{}\"", name, value, now);
    }
    return losses;
}

TEST(DISABLED_KillSoak, WhatWasShownAtRestOutlivesAKill) {
    const TempDir folder;
    RandomSource dice(23);
    std::map<std::string_view, std::pair<int, int>> killsAndFinds;
    for (int round = 0; round < kKillsAtRest; ++round) {
        const RestView& start = kRestViews[round % std::size(kRestViews)];
        int report[2];
        int hold[2];
        ASSERT_EQ(pipe(report), 0);
        ASSERT_EQ(pipe(hold), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            close(hold[1]);
            PlayUntilKilledAtRest(folder.Path(), round + 1, start, report[1], hold[0]);
        }
        close(report[1]);
        close(hold[0]);
        const auto reported =
            LastReport(report[0], std::chrono::milliseconds(dice.Int(0, kLongestPlayMs)), child, hold[1]);
        close(report[0]);
        close(hold[1]);
        ASSERT_TRUE(WasKilled(child)) << "round " << round << ": the game died early";
        ASSERT_TRUE(reported && reported->starts_with(kHeld))
            << "round " << round << ", from the " << start.name << ": the game never came to rest";

        // The kill may land in another activity than the one the round began in; the player starts that one again.
        const Shown shown = FromLine(reported->substr(kHeld.size()));
        const RestView& view = ViewNamed(shown.at("activity"));
        Game next({.firstScene = view.activity}, ConfigIn(folder.Path(), 1));
        next.WaitUntilLoaded();
        RestWatch watch(next);
        bool isAtRest = false;
        next.afterFrame = [&] { isAtRest = watch.IsAtRest(); };
        auto& [kills, finds] = killsAndFinds[view.name];
        ++kills;
        if (!next.WaitUntil([&] { return isAtRest; }, kLongestRestart)) {
            ADD_FAILURE() << "round " << round << ", " << view.name << ": never at rest after the restart; windows "
                          << Joined(next.Windows());
            continue;
        }
        const std::string losses = Losses(shown, watch.Seen(), view.risesWithTime);
        EXPECT_EQ(losses, "") << "round " << round << ", " << view.name << " lost what was shown at rest:";
        finds += losses.empty();
    }
    std::string summary;
    for (const auto& [name, counts] : killsAndFinds) {
        summary +=
            fmt::format("{}{}: {} kills, {} found all", summary.empty() ? "" : "; ", name, counts.first, counts.second);
    }
    std::cout << kKillsAtRest << " kills at rest: " << summary << '\n';
}

// What a window promises: the coins of a level-up or a game over, and billiards' revive of the run.

/// Enough for some forty kills while a level-up or game-over window of one of the three games is open.
constexpr int kKillsAtPromises = 110;

constexpr WindowAssetName kRewardWindows[] = {
    WindowAssetName::BallGameLevelUpUI, WindowAssetName::BallGameOverUI,         WindowAssetName::HexGameLevelUpUI,
    WindowAssetName::HexGameOverUI,     WindowAssetName::BilliardsGameLevelUpUI, WindowAssetName::BilliardsGameOverUI};
constexpr WindowAssetName kReviveOffers[] = {WindowAssetName::ClearBallUI, WindowAssetName::HexClearUI,
                                             WindowAssetName::BilliardsClearUI};

/// Those that are open; a merge under a game over may open a level-up over it.
std::vector<const RewardWindow*> OpenRewardWindows() {
    std::vector<const RewardWindow*> open;
    for (const WindowAssetName name : kRewardWindows) {
        if (const auto* window = dynamic_cast<const RewardWindow*>(WindowMgr::instance().Find(name))) {
            open.push_back(window);
        }
    }
    return open;
}

bool IsGameOverShown() {
    constexpr WindowAssetName kGameOvers[] = {WindowAssetName::BallGameOverUI, WindowAssetName::HexGameOverUI,
                                              WindowAssetName::BilliardsGameOverUI};
    return std::ranges::any_of(kGameOvers, [](WindowAssetName name) { return WindowMgr::instance().Find(name); });
}

bool IsReviveOffered() {
    return std::ranges::any_of(kReviveOffers, [](WindowAssetName name) { return WindowMgr::instance().Find(name); });
}

int StoredCoins() {
    return GameDataMgr::instance().gameData().coin();
}

/// Tells what the promises on screen owe: the rewards of the windows that are open, until their coins land.
class PromiseWatch {
public:
    /// Call once after each frame.
    void Update() {
        const std::vector<const RewardWindow*> open = OpenRewardWindows();
        m_owed = 0;
        for (const RewardWindow* window : open) {
            if (!window->IsPaid()) m_owed += std::stoi(window->m_txtRewardCoin->GetText());
        }
        m_framesOpen = open.empty() ? 0 : m_framesOpen + 1;
    }
    bool IsWindowOpen() const { return m_framesOpen > 0; }
    int FramesOpen() const { return m_framesOpen; }
    int Owed() const { return m_owed; }

private:
    int m_framesOpen = 0;
    int m_owed = 0;
};

/// The counters of the activity's own screen, under whatever window is open.
Shown HudOf(MainGameTypeDefine activity) {
    const auto counters = [](const auto& hud) {
        return Shown{{"level", hud.m_txtCurLevel->GetText()},
                     {"score", hud.m_txtScore->GetText()},
                     {"best", hud.m_txtBestScore->GetText()}};
    };
    switch (activity) {
        case MainGameTypeDefine::e_Ball2048: return counters(OnTop<BallUI>(WindowAssetName::BallUI));
        case MainGameTypeDefine::e_Hex: return counters(OnTop<HexUI>(WindowAssetName::HexUI));
        default: return counters(OnTop<BilliardsBallUI>(WindowAssetName::BilliardsBallUI));
    }
}

/// What is on top at the kill, so that the rounds can be told apart.
std::string MomentOf(Game& game, const PromiseWatch& watch) {
    if (game.App().IsPaused()) return "during a video";
    if (IsReviveOffered()) return "at the revive offer";
    if (watch.IsWindowOpen()) return watch.Owed() > 0 ? "at a reward window, unpaid" : "at a reward window, paid";
    return "just after the window closed";
}

// Prepared saves that come to a promise at once, and the play that opens it.

constexpr float kBilliardsAside = 0;
constexpr float kBilliardsAhead = 90;

const std::vector<BallPosData> kBilliardsTable = {{3, 0, 0, 1}, {2, 3.5f, 0, 4}};

/// A ball game whose two touching 1s finish the first level.
std::unique_ptr<Game> BallLevelUp() {
    return std::make_unique<BallGame>(BallSetup{.board = {{1, {-0.34f, 0.35f}}, {1, {0.34f, 0.35f}}, {6, {2.4f, 0.6f}}},
                                                .prefs = {{"ball_exp", 19}}});
}

/// A ball game whose next ball has nowhere to go; the revive is declined.
std::unique_ptr<Game> BallGameOver() {
    return std::make_unique<BallGame>(RunAtItsEnd());
}

/// A hexagon game one merge short of its first score level.
std::unique_ptr<Game> HexLevelUp() {
    auto game =
        std::make_unique<HexGame>(HexSetup{.board = {{11, 1}, {12, 1}}, .move = {1}, .prefs = {{"hex_exp", 24}}});
    DropHexMove(*game, 13);
    return game;
}

/// Every cell but the last taken with nothing to merge; the revive is declined.
std::unique_ptr<Game> HexGameOver() {
    auto game = std::make_unique<HexGame>(HexSetup{.board = AllButTheLastCell(), .move = {6}});
    DropHexMove(*game, 74);
    return game;
}

/// Billiards one merge short of its second level: a shot aside, then the wild ball at the 3 ahead.
std::unique_ptr<Game> BilliardsLevelUp() {
    auto game = std::make_unique<BilliardsGame>(
        BilliardsSetup{.balls = kBilliardsTable, .stage = 2, .shots = 8, .wildBalls = 1, .exp = 8, .score = 40});
    game->WaitForShot();
    game->AimAt(kBilliardsAside);
    game->Shoot();
    game->WaitUntil(IsBilliardsStill, 20);
    game->Tap("WildBall");
    game->AimAt(kBilliardsAhead);
    game->Shoot();
    return game;
}

/// Billiards with its last shot, which makes nothing.
std::unique_ptr<Game> BilliardsLastShot() {
    auto game = std::make_unique<BilliardsGame>(
        BilliardsSetup{.balls = kBilliardsTable, .shots = 1, .level = 2, .score = 40, .bestScore = 30});
    game->WaitForShot();
    game->AimAt(kBilliardsAside);
    game->Shoot();
    return game;
}

/// The run of `BallGameOver`, one merge short of level 4 (the need of level 3 in levelconfig.json is 50).
std::unique_ptr<Game> BallGameOverALevelAhead() {
    BallSetup setup = RunAtItsEnd();
    setup.prefs["ball_exp"] = 49;
    return std::make_unique<BallGame>(setup);
}

/// A merge still under way lands under the game-over window, raises the level and opens the level-up window over it.
bool LandAMergeUnderTheWindow(Game& game) {
    return MeetAPairOnTheBoard() && game.WaitUntil([&] { return game.IsOpen(WindowAssetName::BallGameLevelUpUI); }, 3);
}

enum class Promise { LevelUp, Revive, GameOver };

struct PromiseRound {
    std::string_view name;
    MainGameTypeDefine activity;
    std::unique_ptr<Game> (*start)();
    /// A game over is reached by declining the revive offer on the way.
    Promise promise;
    /// The kill lands on a frame within this long of the promise's coming, or on the first after it went.
    int longestFrames = 9 * TestApp::kFramesPerSecond;
    /// What happens under the window once it has come; false when it cannot.
    bool (*underTheWindow)(Game&) = nullptr;
};

/// The bot answers the revive offer within seconds, and its video lasts some seconds more.
constexpr int kLongestReviveFrames = 7 * TestApp::kFramesPerSecond / 2;

const PromiseRound kPromiseRounds[] = {
    {"ball level-up", MainGameTypeDefine::e_Ball2048, BallLevelUp, Promise::LevelUp},
    {"billiards revive", MainGameTypeDefine::e_Billiard, BilliardsLastShot, Promise::Revive, kLongestReviveFrames},
    {"ball game over", MainGameTypeDefine::e_Ball2048, BallGameOver, Promise::GameOver},
    {"billiards revive", MainGameTypeDefine::e_Billiard, BilliardsLastShot, Promise::Revive, kLongestReviveFrames},
    {"hexagon level-up", MainGameTypeDefine::e_Hex, HexLevelUp, Promise::LevelUp},
    {"billiards revive", MainGameTypeDefine::e_Billiard, BilliardsLastShot, Promise::Revive, kLongestReviveFrames},
    {"hexagon game over", MainGameTypeDefine::e_Hex, HexGameOver, Promise::GameOver},
    {"billiards level-up", MainGameTypeDefine::e_Billiard, BilliardsLevelUp, Promise::LevelUp},
    {"billiards revive", MainGameTypeDefine::e_Billiard, BilliardsLastShot, Promise::Revive, kLongestReviveFrames},
    {"billiards game over", MainGameTypeDefine::e_Billiard, BilliardsLastShot, Promise::GameOver},
    {"ball game over, a level-up under it", MainGameTypeDefine::e_Ball2048, BallGameOverALevelAhead, Promise::GameOver,
     9 * TestApp::kFramesPerSecond, LandAMergeUnderTheWindow},
};

/// Where a kill at a promise falls: on a random frame, or at a moment that the game's state shows.
enum class Moment {
    AnyFrame,
    /// A window has shown its coins for a while, and they are not paid.
    Unpaid,
    DuringAVideo,
    /// The coins of every open window are paid and on their way to the counter.
    CoinsFlying,
    ReviveOffer,
};

struct KillPlan {
    Moment moment = Moment::AnyFrame;
    /// Of the bot's choices, and of the kill frame and focus for `AnyFrame`.
    int seed = 1;
    /// A phone put away first tells the game it lost focus.
    bool losesFocus = false;
};

/// Long enough for a window to have come in and settled, not for a player to have answered it.
constexpr int kFramesBeforeAnAnswer = TestApp::kFramesPerSecond;

bool IsAt(Moment moment, Game& game, const PromiseWatch& watch) {
    switch (moment) {
        case Moment::Unpaid: return watch.FramesOpen() >= kFramesBeforeAnAnswer && watch.Owed() > 0;
        case Moment::DuringAVideo: return game.App().IsPaused();
        case Moment::CoinsFlying: return watch.IsWindowOpen() && watch.Owed() == 0;
        case Moment::ReviveOffer: return IsReviveOffered();
        default: return false;
    }
}

/// Taps what leads to the moment, as a player would, and goes on until the kill.
[[noreturn]] void GoTo(Moment moment, Game& game) {
    const auto tapWhen = [&](std::string_view button, const std::function<bool()>& isReady) {
        game.WaitUntil([&] { return game.CanTap(button) && isReady(); }, 10);
        game.Tap(button);
    };
    for (;;) {
        // A video that the network has not loaded yet would pay the plain reward at once.
        if (moment == Moment::DuringAVideo) {
            tapWhen("ClaimVideo", [] { return IronSourceSDKMgr::instance().isRewardedVideoAvailable(); });
        }
        // Each open window in turn, the top one first.
        if (moment == Moment::CoinsFlying) tapWhen("Claim", [] { return true; });
        game.Wait(1);
    }
}

/// Comes to the round's promise and holds still, until it is killed, on the frame that the plan chooses: a random one,
/// while the bot answers the windows, or the first at the plan's moment. Sends what is owed and shown after every
/// frame.
[[noreturn]] void PlayUntilKilledAtAPromise(const PromiseRound& round, const KillPlan& plan, int report) {
    const std::unique_ptr<Game> game = round.start();
    game->dice = RandomSource(plan.seed);
    const bool isOffered = game->WaitUntil([&] { return !OpenRewardWindows().empty() || IsReviveOffered(); }, 15);
    if (isOffered && round.promise == Promise::GameOver) {
        // A tap while the button still grows in may miss it.
        game->WaitUntil(
            [&] {
                if (IsReviveOffered() && game->CanTap("Decline")) game->Tap("Decline");
                return !OpenRewardWindows().empty();
            },
            10);
    }
    if (round.underTheWindow && !round.underTheWindow(*game)) {
        std::cerr << round.name << ": what happens under the window did not\n";
        _exit(EXIT_FAILURE);
    }
    PromiseWatch watch;
    const bool isAnyFrame = plan.moment == Moment::AnyFrame;
    const int killFrame = isAnyFrame ? game->dice.Int(0, round.longestFrames) : 0;
    const bool losesFocus = isAnyFrame ? game->dice.Int(0, 3) == 0 : plan.losesFocus;
    bool hasLostFocus = false;
    int frame = 0;
    bool wasOnScreen = false;
    game->afterFrame = [&] {
        watch.Update();
        const bool isOnScreen = watch.IsWindowOpen() || IsReviveOffered() || game->App().IsPaused();
        Shown line = HudOf(round.activity);
        line["folder"] = game->SaveDir().string();
        line["coins"] = std::to_string(StoredCoins());
        line["owed"] = std::to_string(watch.Owed());
        line["moment"] = MomentOf(*game, watch) + (hasLostFocus ? ", the focus lost" : "");
        line["over"] = IsGameOverShown() ? "yes" : "no";
        const bool isOver = wasOnScreen && !isOnScreen;
        wasOnScreen = isOnScreen;
        const bool isDue = isAnyFrame ? ++frame >= killFrame || isOver : IsAt(plan.moment, *game, watch);
        if (isDue) {
            if (losesFocus && !std::exchange(hasLostFocus, true)) return game->App().SetFocus(false);
            Send(report, std::string(kHeld) + Line(line));
            for (;;) pause();
        }
        Send(report, Line(line));
    };
    if (isAnyFrame) {
        for (;;) RunBot(*game, 60);
    }
    GoTo(plan.moment, *game);
}

/// Claims a reward window that the start shows again, plainly, and waits for the coins to land. A run that was over
/// may come back at its end, which offers the revive again before the game-over window: `declinesRevive` says no.
void SettleAfterRestart(Game& game, bool declinesRevive) {
    int quietFrames = 0;
    int coins = StoredCoins();
    game.WaitUntil(
        [&] {
            if (declinesRevive && IsReviveOffered() && game.CanTap("Decline")) game.Tap("Decline");
            const bool isRewardOpen = !OpenRewardWindows().empty();
            if (isRewardOpen && game.CanTap("Claim")) game.Tap("Claim");
            const bool isQuiet = !isRewardOpen && !(declinesRevive && IsReviveOffered()) && StoredCoins() == coins;
            coins = StoredCoins();
            quietFrames = isQuiet ? quietFrames + 1 : 0;
            return quietFrames >= kRestFrames;
        },
        kLongestRestart);
}

/// Where one kill at a promise fell.
struct PromiseKill {
    std::string moment;
    /// Billiards' revive was offered or its video playing.
    bool isReviveCut = false;
    /// A level-up or game-over window was open.
    bool isRewardCut = false;
};

/// Brings a game to the promise of `kind`, kills it where `plan` says and starts it again on what the kill left: the
/// coins shown and owed are there, paid once, and since the kill damaged nothing, nothing warns or is kept aside as
/// damaged.
std::optional<PromiseKill> KillAtAPromise(const PromiseRound& kind, const KillPlan& plan) {
    int report[2];
    if (pipe(report) != 0) return ADD_FAILURE() << "no pipe", std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        PlayUntilKilledAtAPromise(kind, plan, report[1]);
    }
    close(report[1]);
    const auto reported = LastReport(report[0], std::chrono::seconds(120), child);
    close(report[0]);
    if (!WasKilled(child)) return ADD_FAILURE() << "the game died early", std::nullopt;
    if (!reported || !reported->starts_with(kHeld)) return ADD_FAILURE() << "no promise came", std::nullopt;
    const Shown shown = FromLine(reported->substr(kHeld.size()));
    const PromiseKill kill{.moment = shown.at("moment"),
                           .isReviveCut = kind.promise == Promise::Revive &&
                                          !shown.at("moment").starts_with("just after") && shown.at("over") == "no",
                           .isRewardCut = kind.promise != Promise::Revive &&
                                          !shown.at("moment").starts_with("just after") &&
                                          !shown.at("moment").ends_with("revive offer")};
    SCOPED_TRACE(fmt::format("killed {}", kill.moment));

    const fs::path folder = shown.at("folder");
    {
        Game next({.firstScene = kind.activity}, ConfigIn(folder, 1));
        next.WaitUntilLoaded();
        SettleAfterRestart(next, shown.at("over") == "yes");
        EXPECT_EQ(StoredCoins(), std::stoi(shown.at("coins")) + std::stoi(shown.at("owed")))
            << "the coins shown and owed";
        const Shown hud = HudOf(kind.activity);
        EXPECT_GE(std::stoi(hud.at("best")), std::stoi(shown.at("best")));
        // A run that ended begins anew; one revived or levelled up goes on as it was shown.
        const bool isRunKept =
            kind.promise == Promise::LevelUp ||
            (kind.promise == Promise::Revive && shown.at("over") == "no" && kill.moment.starts_with("just after"));
        if (isRunKept) {
            EXPECT_EQ(hud.at("level"), shown.at("level"));
            EXPECT_EQ(hud.at("score"), shown.at("score"));
        }
        EXPECT_EQ(next.Warnings(), "");
        EXPECT_THAT(DamagedThings(folder), testing::IsEmpty());
    }
    fs::remove_all(folder);
    return kill;
}

TEST(DISABLED_KillSoak, AWindowsPromiseIsKeptOnceWhateverTheKill) {
    std::map<std::string, int> moments;
    int revivesCut = 0;
    int rewardsCut = 0;
    for (int round = 0; round < kKillsAtPromises; ++round) {
        const PromiseRound& kind = kPromiseRounds[round % std::size(kPromiseRounds)];
        SCOPED_TRACE(fmt::format("round {}, {}", round, kind.name));
        const std::optional<PromiseKill> kill = KillAtAPromise(kind, {.seed = round + 1});
        ASSERT_TRUE(kill);
        ++moments[fmt::format("{}, killed {}", kind.name, kill->moment)];
        revivesCut += kill->isReviveCut;
        rewardsCut += kill->isRewardCut;
    }
    for (const auto& [moment, count] : moments) std::cout << count << " kills: " << moment << '\n';
    std::cout << rewardsCut << " kills at a reward window, " << revivesCut << " at billiards' revive\n";
    EXPECT_GE(revivesCut, 10) << "kills at billiards' revive offer or during its video";
    EXPECT_GE(rewardsCut, 40) << "kills while a level-up or game-over window is open";
}

/// A kill at a promise of each kind, at the moments where one warned of damage that was not there, paid twice or paid
/// nothing.
struct ShortRound {
    std::string_view kind;
    Moment moment;
    bool losesFocus = false;
    /// As the kill tells it.
    std::string_view told;
};

const ShortRound kShortRounds[] = {
    {"ball level-up", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"ball level-up", Moment::DuringAVideo, false, "during a video"},
    {"ball game over", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"ball game over", Moment::CoinsFlying, true, "at a reward window, paid, the focus lost"},
    {"ball game over, a level-up under it", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"ball game over, a level-up under it", Moment::CoinsFlying, false, "at a reward window, paid"},
    {"hexagon level-up", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"hexagon game over", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"hexagon game over", Moment::CoinsFlying, false, "at a reward window, paid"},
    {"billiards level-up", Moment::Unpaid, false, "at a reward window, unpaid"},
    {"billiards revive", Moment::ReviveOffer, false, "at the revive offer"},
    {"billiards game over", Moment::CoinsFlying, true, "at a reward window, paid, the focus lost"},
    {"billiards game over", Moment::CoinsFlying, false, "at a reward window, paid"},
    {"billiards game over", Moment::DuringAVideo, false, "during a video"},
};

TEST(KillAtAPromise, IsKeptOnceAndAStartAfterItWarnsOfNothing) {
    for (const auto& [kind, moment, losesFocus, told] : kShortRounds) {
        SCOPED_TRACE(fmt::format("{}, killed {}", kind, told));
        const std::optional<PromiseKill> kill =
            KillAtAPromise(*std::ranges::find(kPromiseRounds, kind, &PromiseRound::name),
                           {.moment = moment, .losesFocus = losesFocus});
        ASSERT_TRUE(kill);
        EXPECT_EQ(kill->moment, told);
        EXPECT_TRUE(kill->isRewardCut || kill->isReviveCut) << "the kill fell after the window";
    }
}

}  // namespace
}  // namespace yard
