#include "meta/results/PromisedRewards.h"

#include <boost/describe/enum_from_string.hpp>
#include <vector>

#include "core/helpers/EnumName.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "engine/system/Error.h"
#include "engine/system/Prefs.h"
#include "gamedata/GameDataMgr.h"
#include "meta/results/ResultRules.h"
#include "shell/widgets/TipUIMgr.h"

namespace yard {
namespace {

/// As stored: the window by its name, which outlives a change in the order of the names.
struct StoredPromise {
    std::string window;
    int coins = 0;
    int level = 0;
    bool isPaid = false;
};

struct StoredPromises {
    std::vector<StoredPromise> target;
};

BOOST_DESCRIBE_STRUCT(StoredPromise, (), (window, coins, level, isPaid))
BOOST_DESCRIBE_STRUCT(StoredPromises, (), (target))

std::vector<StoredPromise> Load() {
    if (!Prefs::HasKey(PromisedRewards::kKey)) return {};
    try {
        return FromJsonText<StoredPromises>(Prefs::GetString(PromisedRewards::kKey)).target;
    } catch (const JsonError& error) {
        CLog::LogWarning(fmt::format("the promised rewards cannot be read, and are lost: {}", error.what()));
        Prefs::KeepDamaged(PromisedRewards::kKey);
        return {};
    }
}

void Store(const std::vector<StoredPromise>& promises) {
    promises.empty() ? Prefs::DeleteKey(PromisedRewards::kKey)
                     : Prefs::SetString(PromisedRewards::kKey, ToJsonText(StoredPromises{promises}));
}

/// Changes the promise of that window and level, made when `change` finds none, and removed when it answers false.
template <class Change>
void Update(WindowAssetName window, int level, Change change) {
    std::vector<StoredPromise> promises = Load();
    const std::string name = EnumName(window);
    auto found = std::ranges::find_if(
        promises, [&](const StoredPromise& promise) { return promise.window == name && promise.level == level; });
    if (found == promises.end()) found = promises.insert(found, {name, 0, level, false});
    if (!change(*found)) promises.erase(found);
    Store(promises);
}

std::optional<WindowAssetName> WindowNamed(const std::string& name) {
    WindowAssetName window{};
    if (boost::describe::enum_from_string(name.c_str(), window)) return window;
    return std::nullopt;
}

/// Whether the game's own record holds the moment when the window opened, so that nothing brings the window back.
bool IsOwed(const ResultRules& rules, WindowAssetName window, int level) {
    return ResultRules::IsGameOver(window) ? rules.IsGameOverOwed(level) : rules.IsLevelUpOwed(level);
}

/// Answers the coins that it pays. A game over that was shown is over: its run is handed back with the coins, as a
/// claim would, rather than brought back at its end to be lost a second time.
int Honour(const StoredPromise& promise) {
    const std::optional<WindowAssetName> window = WindowNamed(promise.window);
    std::unique_ptr<ResultRules> rules;
    try {
        if (window) rules = ResultRules::For(*window);
    } catch (const Error&) {
    }
    if (!rules || promise.coins < 0) {
        CLog::LogWarning(fmt::format("skipped a promised reward that makes no sense: {} coins of {}", promise.coins,
                                     promise.window));
        return 0;
    }
    const bool isOwed = !promise.isPaid && IsOwed(*rules, *window, promise.level);
    if (isOwed) GameDataMgr::instance().gameData().AddCoin(promise.coins);
    if ((promise.isPaid || isOwed) && ResultRules::IsGameOver(*window)) rules->EndRunInRecord();
    return isOwed ? promise.coins : 0;
}

}  // namespace

void PromisedRewards::Promise(WindowAssetName window, int level, int coins) {
    if (coins <= 0) return;
    Update(window, level, [&](StoredPromise& promise) {
        promise.coins = coins;
        return true;
    });
}

void PromisedRewards::Pay(WindowAssetName window, int level, int coins) {
    GameDataMgr::instance().gameData().AddCoin(coins);
    if (coins <= 0) return;
    // A game-over window hands its run back only after the coins' flight: until then the run must not pay again.
    Update(window, level, [&](StoredPromise& promise) {
        promise.isPaid = true;
        return ResultRules::IsGameOver(window);
    });
}

void PromisedRewards::Forget(WindowAssetName window, int level) {
    Update(window, level, [](StoredPromise&) { return false; });
}

int PromisedRewards::HonourAtStart() {
    int paid = 0;
    for (const StoredPromise& promise : Load()) paid = Saturate::Add(paid, Honour(promise));
    Store({});
    if (paid > 0) {
        TipUIMgr::instance().SetTipText(
            fmt::format("+{} coins: a reward you had not claimed", Util::ConverteInt2LargeNumString(paid)));
    }
    return paid;
}

}  // namespace yard
