#include "meta/results/PromisedRewards.h"

#include <boost/describe/enum_from_string.hpp>
#include <vector>

#include "core/helpers/EnumName.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/io/Json.h"
#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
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
    std::vector<StoredPromise> promises;
    ReadStoredText(PromisedRewards::kKey, "the promised rewards cannot be read, and are lost: ",
                   [&](const std::string& text) { promises = FromJsonText<StoredPromises>(text).target; });
    return promises;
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

/// A stored promise that its game could have made, with the game's rules.
struct CheckedPromise {
    StoredPromise stored;
    WindowAssetName window;
    std::unique_ptr<ResultRules> rules;
};

std::unique_ptr<ResultRules> RulesOf(const std::string& name, WindowAssetName& window) {
    if (!boost::describe::enum_from_string(name.c_str(), window)) return nullptr;
    try {
        return ResultRules::For(window);
    } catch (const Error&) {
        return nullptr;
    }
}

/// The coins of the window at `level`, times its video.
int MostShown(const ResultRules& rules, WindowAssetName window, int level) {
    return ResultRules::IsGameOver(window) ? Saturate::Multiply(rules.MostGameOverReward(level), kGameOverVideoFactor)
                                           : Saturate::Multiply(rules.LevelUpRewardAt(level), kLevelUpVideoFactor);
}

/// Why no window of its game could have made `promise`; empty when one could.
std::string Fault(const StoredPromise& promise, const ResultRules* rules, WindowAssetName window,
                  const std::vector<CheckedPromise>& kept) {
    if (!rules) return "no game has a reward window of that name";
    if (promise.coins <= 0) return "no window promises fewer than 1 coin";
    if (promise.level < 1) return "levels count from 1";
    if (promise.level > rules->HighestPromisedLevel()) return fmt::format("its game is at level {}", rules->Level());
    if (const ResultRules::RunLevels run = rules->RecordedRun();
        ResultRules::IsGameOver(window) && !run.Holds(promise.level)) {
        return fmt::format("it is not of its game's run, from level {} to {}", run.start, run.reached);
    }
    if (MostShown(*rules, window, promise.level) <= 0) return "its window shows no coins at that level";
    const auto isSame = [&](const CheckedPromise& other) {
        return other.stored.window == promise.window && other.stored.level == promise.level;
    };
    if (std::ranges::any_of(kept, isSame)) return "the same window and level are stored before it";
    return {};
}

/// The stored promises that their games could have made, each of at most what its window shows. What is left out or
/// cut is told, and the promises are kept aside as they were stored.
std::vector<CheckedPromise> Checked(std::vector<StoredPromise> stored) {
    std::vector<CheckedPromise> kept;
    StoredCheck check = StoredCheck::OfPref(PromisedRewards::kKey);
    for (StoredPromise& promise : stored) {
        WindowAssetName window{};
        std::unique_ptr<ResultRules> rules = RulesOf(promise.window, window);
        if (const std::string fault = Fault(promise, rules.get(), window, kept); !fault.empty()) {
            check.Reject(fmt::format("the stored promise of {} coins of {} at level {} is left out: {}", promise.coins,
                                     promise.window, promise.level, fault));
            continue;
        }
        promise.coins = check.Bound(
            fmt::format("the stored promise of {} at level {} holds coins of", promise.window, promise.level),
            promise.coins, 1, MostShown(*rules, window, promise.level));
        kept.push_back({promise, window, std::move(rules)});
    }
    return kept;
}

/// Whether the game's own record holds the moment when the window opened, so that nothing brings the window back.
bool IsInTheRecord(const CheckedPromise& promise) {
    const int level = promise.stored.level;
    return ResultRules::IsGameOver(promise.window) ? promise.rules->IsGameOverOwed(level)
                                                   : promise.rules->IsLevelUpOwed(level);
}

/// Answers the coins that it pays. A game over that was shown is over: its run is handed back with the coins, as a
/// claim would, rather than brought back at its end to be lost a second time.
int Honour(const CheckedPromise& promise) {
    const bool isInTheRecord = IsInTheRecord(promise);
    const int owed = isInTheRecord && !promise.stored.isPaid ? promise.stored.coins : 0;
    GameDataMgr::instance().gameData().AddCoin(owed);
    if (isInTheRecord && ResultRules::IsGameOver(promise.window)) promise.rules->EndRunInRecord();
    return owed;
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
    for (const CheckedPromise& promise : Checked(Load())) paid = Saturate::Add(paid, Honour(promise));
    Store({});
    if (paid > 0) {
        TipUIMgr::instance().SetTipText(
            fmt::format("+{} coins: a reward you had not claimed", Util::ConverteInt2LargeNumString(paid)));
    }
    return paid;
}

}  // namespace yard
