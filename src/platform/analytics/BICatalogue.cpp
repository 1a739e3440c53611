/*
 * Turns an analytics event type and its sender's arguments into a name and an ordered JSON object.
 * One table row per event pairs the type with its name and a list of parameters, and each
 * parameter pairs a key with a function that fetches the value, either from the arguments or from
 * the games' state. `Parameters` finds the row and calls those functions in row order. No value is
 * kept between calls, so the result describes the games at the moment of the call, and the sender
 * must ask before the state it reports on changes.
 */
#include "platform/analytics/BICatalogue.h"

#include "core/helpers/EnumName.h"
#include "core/io/Json.h"
#include "engine/system/Log.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/abtest/TestSwitch.h"
#include "platform/BISDKMgr.h"
#include "platform/analytics/BIGameFacts.h"
#include "platform/sdk/QKUtils.h"

namespace yard::BICatalogue {
namespace {

/// Where a parameter's value comes from.
using Source = Json (*)(const Args&);

// Holds plain pointers only, so the parameters shared below can be `constexpr`. A source is a bare
// function pointer and cannot capture anything; what sets one source apart from another, such as
// an argument index or a field, has to be a template argument.
struct Parameter {
    /// Null: the sender's first argument is the key.
    const char* key;
    Source value;
};

struct Event {
    BIEventType type;
    std::string name;
    // A row may leave this out, as `RestoreSuccess` does; the event then carries an empty object.
    std::vector<Parameter> parameters;
};

// The sender's arguments.

template <class T, std::size_t index = 0>
Json Typed(const Args& args) {
    // `Typed<bool>` reads the first argument as a bool, `Typed<int, 1>` the second as an int.
    return args.Get<T>(index);
}

// Sends an argument in the type the sender gave it: the int 3 goes out as a number, the string "3"
// as a string. Each `Find` tests for one type and passes on to the next when it does not match.
template <std::size_t index = 0>
Json Unchanged(const Args& args) {
    if (const auto* number = args.Find<int>(index)) return *number;
    // Json holds its floating-point numbers as double, so a float put in directly would be
    // widened, 0.1f to 0.10000000149011612. `ToJson` gets the float itself.
    if (const auto* number = args.Find<float>(index)) return ToJson(*number);
    if (const auto* flag = args.Find<bool>(index)) return *flag;
    // The last resort and the only `Get` here, so a missing argument ends in its exception and not
    // in a null value.
    return args.Get<std::string>(index);
}

// Wraps another source and turns its value into text, so `Text<Fact<...>>` sends a count as a
// string. Without a template argument it reads the sender's first argument.
template <Source source = Unchanged<0>>
Json Text(const Args& args) {
    return *QKUtils::TextOf(source(args));
}

// Sends the same value as the wrapped source and also writes it to the log. The source runs twice,
// so it must have no side effects; the two wrapped in the table merely read the arguments.
template <Source source>
Json Logged(const Args& args) {
    Log::Info("{}", *QKUtils::TextOf(source(args)));
    return source(args);
}

// The games' state.

template <class Facts, class T>
T ReadFact(T Facts::*fact) {
    // The struct is deduced from the member pointer. `Read` fills all of it for this one field,
    // and the field is returned by value because the struct is gone when the function returns.
    return Facts::Read().*fact;
}

// Makes a field into a function with the signature of `Source`; the sender's arguments play no
// part.
template <auto fact>
Json Fact(const Args&) {
    return ReadFact(fact);
}

// For fields that hold a starting time: what goes out is the result of `GetTime` for that time,
// not the stored reading.
template <auto startTime>
Json Since(const Args&) {
    return BISDKMgr::GetTime(ReadFact(startTime));
}

// The stage and level sources have names because several keys share them: `kBallStage` is sent as
// "stageId" and as "2048ballStageId".
constexpr Source kBallStage = Fact<&BallFacts::stage>;
constexpr Source kBallLevel = Fact<&BallFacts::level>;
constexpr Source kHexStage = Fact<&HexFacts::stage>;
constexpr Source kPlayerLevel = Fact<&BuildingFacts::playerLevel>;
// Text, unlike the ball and hex stages, which go out as numbers.
constexpr Source kPoolStage = Text<Fact<&BilliardsFacts::curBarrier>>;

// Values that one event alone has.

Json TestGroup(const Args&) {
    return TestSwitch::instance().Group();
}

Json GameLocation(const Args&) {
    return EnumName(GameDataMgr::instance().gameLocation());
}

// Used with `kKeyFromSender`, so the first argument is the key and also decides the value. At
// player level 7, "TapLevelUpUI" gives {"TapLevelUpUI": {"LevelID": 7}}; another word, say
// "Close", gives {"Close": 0}.
Json LevelUpView(const Args& args) {
    // The doubled braces make an object. A single pair would make the array ["LevelID", 7].
    return Text(args) == "TapLevelUpUI" ? Json{{"LevelID", kPlayerLevel(args)}} : Json(0);
}

// The event has nothing to report but itself, so its value repeats its key.
Json FirstEnterHexMark(const Args&) {
    return "FirstEnterHex";
}

// The first argument is also the key. With "Step" and "Two" the event carries {"Step": "Two"};
// with "Step" alone the value falls back to the key, {"Step": "Step"}.
Json HexLeadStep(const Args& args) {
    return args.size() > 1 ? Text<Unchanged<1>>(args) : Text(args);
}

// Parameters that several events share.

constexpr const char* kKeyFromSender = nullptr;
// Takes the first argument, so a row that needs more from the sender must read from index 1 on, as
// "errorCode" in `PurchaseFailed` does.
constexpr Parameter kIsAutoOpen{"isAutoOpen", Typed<bool>};
constexpr Parameter kSkinId{"skinId", Typed<int>};
constexpr Parameter kBallStageId{"stageId", kBallStage};
constexpr Parameter kBallLevelId{"LevelID", kBallLevel};
constexpr Parameter kBallRunTime{"Time", Since<&BallFacts::startTime>};
constexpr Parameter kBallSpawnAll{"SpawnBallAll", Fact<&BallFacts::spawnBallAll>};
// Spelled with one l less than the hex key "SpawnBallStage"; the two are different keys and cannot
// share a parameter.
constexpr Parameter kBallSpawnStage{"SpawnBalStage", Fact<&BallFacts::spawnBallStage>};
constexpr Parameter kShopBallStage{"2048ballStageId", kBallStage};
constexpr Parameter kShopHexStage{"HexStageId", kHexStage};
constexpr Parameter kAdBallLevel{"2048LevelID", kBallLevel};
constexpr Parameter kAdPlayerLevel{"BuildLevelID", kPlayerLevel};
// "BuildId" is the building under construction, from the save; "BuildID" below is the building on
// show. The keys differ only in case, the values may differ altogether.
constexpr Parameter kVideoBuildId{"BuildId", Fact<&BuildingFacts::curLvID>};
constexpr Parameter kBuildId{"BuildID", Fact<&BuildingFacts::shownBuilding>};
// The same key as `kBallLevelId` with another game's level. A row can hold only one of the two,
// since the later would overwrite the earlier.
constexpr Parameter kPlayerLevelId{"LevelID", kPlayerLevel};
constexpr Parameter kHexStageId{"stageId", kHexStage};
constexpr Parameter kHexStageTime{"Time", Since<&HexFacts::stageStartTime>};
constexpr Parameter kHexSpawnAll{"SpawnBallAll", Fact<&HexFacts::allPlacedCount>};
constexpr Parameter kHexSpawnStage{"SpawnBallStage", Fact<&HexFacts::stagePlacedCount>};
constexpr Parameter kPoolStageId{"StageID", kPoolStage};

using enum BIEventType;

// A wire format: names and keys are what the back ends expect, misspellings included.
// clang-format off
const Event kEvents[] = {
    {ABTestGroup, "ABTestGroup", {{"group", TestGroup}}},
    {OpenWheel, "OpenWheel", {kIsAutoOpen}},
    {CloseWheel, "CloseWheel", {kIsAutoOpen}},
    {OpenRemoveAd, "OpenRemoveAd", {kIsAutoOpen}},
    {CloseRemoveAd, "CloseRemoveAd", {kIsAutoOpen}},
    {TapAdFreeUI, "TapAdFreeUI", {kIsAutoOpen, kBallLevelId, kBallStageId}},
    {PurchaseSuccess, "PurchaseSuccess", {kIsAutoOpen, kBallLevelId, kBallStageId}},
    {PurchaseFailed, "PurchaseFailed", {kIsAutoOpen, kBallLevelId, kBallStageId, {"errorCode", Typed<int, 1>}}},
    {RestoreSuccess, "RestoreSuccess"},
    {RestoreFailed, "RestoreFailed"},
    {PushPopWindows, "PushPopWindows", {{"type", Typed<int>}, kShopBallStage, kShopHexStage}},
    {BuyDiamondOK, "BuyDiamondOK", {{"type", Logged<Unchanged<0>>}, kShopBallStage, kShopHexStage}},
    {FreeDiamond, "FreeDiamond", {{"type", Logged<Typed<int>>}, kShopBallStage, kShopHexStage}},
    {OpenDiamondShop, "OpenDiamondShop", {kShopBallStage, kShopHexStage}},
    {OpenSkinUI, "OpenSkinUI", {{"gameType", GameLocation}}},
    {ClickSkinItem, "ClickSkinItem", {kSkinId}},
    {CloseSkinUI, "CloseSkinUI"},
    {OpenBuySkinUI, "OpenBuySkinUI", {kSkinId}},
    {ClickBuySkinBtn, "ClickBuySkinBtn", {kSkinId}},
    {BuySkinResult, "BuySkinResult", {kSkinId, {"result", Typed<bool, 1>}}},
    {CloseBuySkinUI, "CloseBuySkinUI", {kSkinId}},
    {OpenGemNotEnoughUI, "OpenGemNotEnoughUI"},
    {CloseGemNotEnoughUI, "CloseGemNotEnoughUI"},
    {ClickMoreGemBtn, "ClickMoreGemBtn"},
    {StageStart, "StageStart", {kBallStageId}},
    {StageSuccess, "StageSuccess", {kBallStageId, kBallSpawnAll, kBallSpawnStage, kBallRunTime}},
    {StageFail, "StageFail", {kBallStageId, kBallSpawnAll, kBallSpawnStage, kBallRunTime,
        {"MaxBallBias", Fact<&BallFacts::maxBallBias>}}},
    {LevelUp, "LevelUp", {kBallStageId, kBallLevelId, {"Time", Since<&BallFacts::startLevelTime>}}},
    {IronBall, "IronBall", {kBallStageId, {"Count", Fact<&BallFacts::ironBallUses>}}},
    {WildBall, "WildBall", {kBallStageId, {"Count", Fact<&BallFacts::wildBallUses>}}},
    {PlaneBall, "PlaneBall", {kBallStageId, {"Count", Fact<&BallFacts::planeBallUses>}}},
    {Restart, "Restart", {kBallStageId, kBallRunTime}},
    {Clear, "Clear", {kBallStageId, {"ClickType", Typed<bool>}}},
    {IntersititialStart, "IntersititialStart", {{"ITType", Text}, kAdBallLevel, kAdPlayerLevel}},
    {IntersititialEnd, "IntersititialEnd", {{"ITType", Text}, kAdBallLevel, kAdPlayerLevel}},
    {RewardVideoStart, "RewardVideoStart", {kBallStageId, {"RVType", Unchanged}, kVideoBuildId}},
    {RewardVideoEnd, "RewardVideoEnd", {kBallStageId, {"RVType", Unchanged}, kVideoBuildId}},
    {GameOver, "GameOver", {kBallStageId, {"claimType", Text}}},
    {EnterBuild, "EnterBuild", {kBallLevelId, {"EnterPlace", Text}}},
    {FirstEnterBuild, "FirstEnterBuild", {kBallLevelId, {"EnterPlace", Text}}},
    {BallFly, "BallFly", {{"FlylLead", Text}, {"count", Fact<&BallFacts::totalPlaneCnt>},
        {"Type", Fact<&BallFacts::lastPlaneType>}, kBallStageId}},
    {FinishBuild, "FinishBuild", {{"BuildID", Unchanged<0>}, {"LevelID", Unchanged<1>}}},
    {BuildViewLevelup, "BuildViewLevelup", {{kKeyFromSender, LevelUpView}}},
    {BuildViewWelcomeBack, "BuildViewWelcomeBack", {{kKeyFromSender, Unchanged}}},
    {BuildViewBuildList, "BuildViewBuildList", {kBuildId, kPlayerLevelId}},
    {BuildSpeed, "BuildSpeed", {kBuildId, kPlayerLevelId, {"level", Fact<&BuildingFacts::workerAttrLv>}}},
    {BuildWorkers, "BuildWorkers", {kBuildId, kPlayerLevelId, {"level", Fact<&BuildingFacts::workerCntLv>}}},
    {BuildEarning, "BuildEarning", {kBuildId, kPlayerLevelId, {"level", Fact<&BuildingFacts::goldEarningLv>}}},
    {Enter2048, "Enter2048", {kBuildId, {"TargeType", Unchanged}}},
    {BuildViewSuperman, "BuildViewSuperman", {kBuildId, kPlayerLevelId, {"TapType", Unchanged}}},
    {BuildViewDoubleSpeed, "BuildViewDoubleSpeed", {kBuildId, kPlayerLevelId, {"TapType", Unchanged}}},
    {BuildViewGoldenBrick, "BuildViewGoldenBrick", {kBuildId, kPlayerLevelId, {"TapType", Unchanged}}},
    {BuildViewBUFF, "BuildViewBUFF", {{"BUFFType", Unchanged}}},
    {FirstEnterHex, "FirstEnterHex", {{"FirstEnterHex", FirstEnterHexMark}}},
    {HexStageStart, "HexStageStart", {kHexStageId}},
    {HexStageSuccess, "HexStageSuccess", {kHexStageId, kHexStageTime, kHexSpawnAll, kHexSpawnStage}},
    {HexStageFail, "HexStageFail", {kHexStageId, kHexSpawnAll, kHexSpawnStage, kHexStageTime}},
    {HexLevelUpStart, "HexLevelUpStart", {{"LevelID", Fact<&HexFacts::scoreLevel>},
        {"Time", Since<&HexFacts::scoreLevelStartTime>}, {"ClaimType", Text}}},
    {HexHammer, "HexHammer", {kHexStageId, {"Count", Fact<&HexFacts::hammerUses>}}},
    {HexSwitch, "HexSwitch", {kHexStageId, {"Count", Fact<&HexFacts::refreshUses>}}},
    {HexFly, "HexFly", {kHexStageId, {"Count", Fact<&HexFacts::flyUses>}, {"Type", Text}}},
    {HexClear, "HexClear", {kHexStageId, {"ClickType", Typed<bool>}}},
    {HexGameover, "HexGameover", {kHexStageId, {"claimType", Text}}},
    {HexEnterBuild, "HexEnterBuild", {{"LevelID", kHexStage}, {"EnterPlace", Text}}},
    {HexLead, "HexLead", {{kKeyFromSender, HexLeadStep}}},
    {PoolEnterBuild, "PoolEnterBuild"},
    {PoolGameOver, "PoolGameOver", {{"ClaimType", Text}, kPoolStageId}},
    {PoolFail, "PoolFail", {kPoolStageId, {"SpawnBallAll", Text<Fact<&BilliardsFacts::totalShootedCount>>},
        {"SpawnBallStage", Text<Fact<&BilliardsFacts::curBarrierShootedCount>>}}},
    {PoolLevelUp, "PoolLevelUp", {{"LevelID", Text<Fact<&BilliardsFacts::curLv>>}, {"ClaimType", Text}}},
    {PoolBoom, "PoolBoom", {{"Count", Text<Fact<&BilliardsFacts::bombCount>>}, kPoolStageId}},
    {PoolWild, "PoolWild", {{"Count", Text<Fact<&BilliardsFacts::allRoundCount>>}, kPoolStageId}},
    {PoolFirst, "PoolFirst"},
    {PoolEnter, "PoolEnter"},
    {PoolStart, "PoolStart", {{"StartID", kPoolStage}}},
    {PoolSuccess, "PoolSuccess", {kPoolStageId}},
    {Guide_Start, "Guide_Start"},
    {Guide_ClickSpeedUp, "Guide_ClickSpeedUp"},
    {Guide_ClickLevelUp, "Guide_ClickLevelUp"},
    {Guide_ClickClaim, "Guide_ClickClaim"},
    {Guide_ClickWorkerUp, "Guide_ClickWorkerUp"},
    {Guide_ClickPlay, "Guide_ClickPlay"},
    {Guide_Over, "Guide_Over"},
};
// clang-format on

const Event& Find(BIEventType type) {
    // Scans the rows by type, so their order is free. The table is filled during static
    // initialisation, so a static initialiser in another source file must not rely on it.
    const auto* event = std::ranges::find(kEvents, type, &Event::type);
    // A type without a row is an error and not an empty event: whoever adds a `BIEventType` that
    // gets sent must add its row too.
    if (event == std::end(kEvents)) throw std::out_of_range("no such analytics event");
    return *event;
}

}  // namespace

// The reference points into the static table, so callers may keep it while the program runs.
const std::string& Name(BIEventType type) {
    return Find(type).name;
}

Json Parameters(BIEventType type, const Args& args) {
    // Starts as an object, so an event without parameters gives {} and not null.
    Json parameters = Json::object();
    for (const auto& [key, value] : Find(type).parameters) {
        // A null key is replaced by the first argument as text. `FinishBuild` with 4 and 2 gives
        // {"BuildID": 4, "LevelID": 2}. If a source throws, the caller gets the exception and no
        // partly filled object.
        parameters[key ? key : Text(args).get<std::string>()] = value(args);
    }
    return parameters;
}

}  // namespace yard::BICatalogue
