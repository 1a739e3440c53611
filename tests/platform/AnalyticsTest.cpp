/*
 * Checks what the analytics send: the reports made at startup, the channels an event goes to, and
 * the keys, types and order of its parameters. BISDKMgr::TraceEvent is followed through the lines
 * it logs, which the fixture's helpers read back, while BICatalogue is asked directly for the
 * parameters and name of an event type. Sending works only after Start, so tests that read sent
 * events call it first. Two tests go through the whole catalogue and count 82 events, so adding or
 * removing one means changing them too.
 */
#include "engine/system/Time.h"
#include "platform/PlatformFixture.h"
#include "platform/analytics/BICatalogue.h"

namespace yard {
namespace {

using enum BIEventType;
using AnalyticsTest = PlatformFixture;

TEST_F(AnalyticsTest, OnlyTheFirstStartReportsANewUser) {
    Start();
    EXPECT_THAT(LoggedKpis(), ElementsAre("launch", "network", "login", "new_user"));
    Restart();
    // The log runs on across the restart, so the list holds both starts. Only the first has
    // new_user, because the second finds the player already known.
    EXPECT_THAT(LoggedKpis(), ElementsAre("launch", "network", "login", "new_user", "launch", "network", "login"));
    const auto events = LoggedEvents("telemetry");
    EXPECT_EQ(events.front()["attrs"]["device"]["wh"], "720*1280");
    // The first and last events come from different starts, so equal ids mean that the id outlives
    // a restart.
    EXPECT_EQ(events.front()["attrs"]["client_uuid"], events.back()["attrs"]["client_uuid"]);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(AnalyticsTest, AnEventGoesOnceToEachChannelInOrderAndOnlyAfterTheStart) {
    BISDKMgr::instance().TraceEvent(CloseSkinUI);
    // The early event is refused once for each of the three channels.
    EXPECT_EQ(app.Logged(LogLevel::Info, "__[QKSDK]__  Trace event must after initialized SDK"), 3);
    Start();
    BISDKMgr::instance().TraceEvent(CloseSkinUI);
    std::vector<int> channels;
    for (const Json& event : LoggedEvents("analytics")) channels.push_back(event["channel"]);
    EXPECT_THAT(channels, ElementsAre(1, 3, 2));
    // A single entry proves that the event refused before the start was dropped, not kept and sent
    // later.
    EXPECT_THAT(TracedParameters("CloseSkinUI"), ElementsAre("{}"));
}

TEST_F(AnalyticsTest, ParametersKeepTheirKeysTypesAndOrder) {
    Start();
    // OpenSkinUI takes no arguments and reports this location as its gameType.
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Ball2048);
    // Numbers and truth values keep their type, as the 7 and true of BuySkinResult do, and surplus
    // arguments are dropped. Some keys want text, so the 5 given to GameOver is sent as "5". For
    // BuildViewLevelup and HexLead the first argument becomes the key itself. Digits are left open
    // where the player's progress supplies the value.
    const std::tuple<BIEventType, Args, std::string> cases[] = {
        {BuySkinResult, {7, true, "ignored"}, R"(\{"skinId":7,"result":true\})"},
        {PurchaseFailed, {false, 9}, R"(\{"isAutoOpen":false,"LevelID":[0-9]+,"stageId":[0-9]+,"errorCode":9\})"},
        {OpenSkinUI, {}, R"(\{"gameType":"e_Ball2048"\})"},
        {FinishBuild, {3, "4"}, R"(\{"BuildID":3,"LevelID":"4"\})"},
        {GameOver, {5}, R"(\{"stageId":[0-9]+,"claimType":"5"\})"},
        {BuildViewLevelup, {"TapLevelUpUI"}, R"(\{"TapLevelUpUI":\{"LevelID":[0-9]+\}\})"},
        {BuildViewLevelup, {"TapLevelUpVideo"}, R"(\{"TapLevelUpVideo":0\})"},
        {HexLead, {"StartLead"}, R"(\{"StartLead":"StartLead"\})"},
        {HexLead, {"FlyLead", "SetOff"}, R"(\{"FlyLead":"SetOff"\})"},
        {PoolSuccess, {}, R"(\{"StageID":"[0-9]+"\})"},
    };
    for (const auto& [type, args, pattern] : cases) {
        // The pattern must match the whole text, so an extra key or a changed order fails as well.
        EXPECT_THAT(JsonText(BICatalogue::Parameters(type, args)), testing::MatchesRegex(pattern));
    }
}

// Each row holds an event, sample arguments of types it accepts, and the keys expected from them.
// Keys are compared letter by letter, so SpawnBalStage and SpawnBallStage are different keys.
// Where the argument names the key, the sample value turns up among the keys, as "x" does for
// BuildViewWelcomeBack. BIEventType::Restart is written in full because the plain name finds the
// fixture's method here.
TEST_F(AnalyticsTest, EveryEventCarriesItsKeysInTheirOrder) {
    Start();
    // clang-format off
    const std::tuple<BIEventType, Args, std::vector<std::string>> events[] = {
        {ABTestGroup, {}, {"group"}},
        {OpenWheel, {true}, {"isAutoOpen"}},
        {CloseWheel, {true}, {"isAutoOpen"}},
        {OpenRemoveAd, {true}, {"isAutoOpen"}},
        {CloseRemoveAd, {true}, {"isAutoOpen"}},
        {TapAdFreeUI, {true}, {"isAutoOpen", "LevelID", "stageId"}},
        {PurchaseSuccess, {true}, {"isAutoOpen", "LevelID", "stageId"}},
        {PurchaseFailed, {true, 1}, {"isAutoOpen", "LevelID", "stageId", "errorCode"}},
        {RestoreSuccess, {}, {}},
        {RestoreFailed, {}, {}},
        {PushPopWindows, {1}, {"type", "2048ballStageId", "HexStageId"}},
        {BuyDiamondOK, {"x"}, {"type", "2048ballStageId", "HexStageId"}},
        {FreeDiamond, {1}, {"type", "2048ballStageId", "HexStageId"}},
        {OpenDiamondShop, {}, {"2048ballStageId", "HexStageId"}},
        {OpenSkinUI, {}, {"gameType"}},
        {ClickSkinItem, {1}, {"skinId"}},
        {CloseSkinUI, {}, {}},
        {OpenBuySkinUI, {1}, {"skinId"}},
        {ClickBuySkinBtn, {1}, {"skinId"}},
        {BuySkinResult, {1, true}, {"skinId", "result"}},
        {CloseBuySkinUI, {1}, {"skinId"}},
        {OpenGemNotEnoughUI, {}, {}},
        {CloseGemNotEnoughUI, {}, {}},
        {ClickMoreGemBtn, {}, {}},
        {StageStart, {}, {"stageId"}},
        {StageSuccess, {}, {"stageId", "SpawnBallAll", "SpawnBalStage", "Time"}},
        {StageFail, {}, {"stageId", "SpawnBallAll", "SpawnBalStage", "Time", "MaxBallBias"}},
        {LevelUp, {}, {"stageId", "LevelID", "Time"}},
        {IronBall, {}, {"stageId", "Count"}},
        {WildBall, {}, {"stageId", "Count"}},
        {PlaneBall, {}, {"stageId", "Count"}},
        {BIEventType::Restart, {}, {"stageId", "Time"}},
        {Clear, {true}, {"stageId", "ClickType"}},
        {IntersititialStart, {"x"}, {"ITType", "2048LevelID", "BuildLevelID"}},
        {IntersititialEnd, {"x"}, {"ITType", "2048LevelID", "BuildLevelID"}},
        {RewardVideoStart, {"x"}, {"stageId", "RVType", "BuildId"}},
        {RewardVideoEnd, {"x"}, {"stageId", "RVType", "BuildId"}},
        {GameOver, {"x"}, {"stageId", "claimType"}},
        {EnterBuild, {"x"}, {"LevelID", "EnterPlace"}},
        {FirstEnterBuild, {"x"}, {"LevelID", "EnterPlace"}},
        {BallFly, {"x"}, {"FlylLead", "count", "Type", "stageId"}},
        {FinishBuild, {3, "4"}, {"BuildID", "LevelID"}},
        {BuildViewLevelup, {"TapLevelUpUI"}, {"TapLevelUpUI"}},
        {BuildViewWelcomeBack, {"x"}, {"x"}},
        {BuildViewBuildList, {}, {"BuildID", "LevelID"}},
        {BuildSpeed, {}, {"BuildID", "LevelID", "level"}},
        {BuildWorkers, {}, {"BuildID", "LevelID", "level"}},
        {BuildEarning, {}, {"BuildID", "LevelID", "level"}},
        {Enter2048, {"x"}, {"BuildID", "TargeType"}},
        {BuildViewSuperman, {"x"}, {"BuildID", "LevelID", "TapType"}},
        {BuildViewDoubleSpeed, {"x"}, {"BuildID", "LevelID", "TapType"}},
        {BuildViewGoldenBrick, {"x"}, {"BuildID", "LevelID", "TapType"}},
        {BuildViewBUFF, {"x"}, {"BUFFType"}},
        {FirstEnterHex, {}, {"FirstEnterHex"}},
        {HexStageStart, {}, {"stageId"}},
        {HexStageSuccess, {}, {"stageId", "Time", "SpawnBallAll", "SpawnBallStage"}},
        {HexStageFail, {}, {"stageId", "SpawnBallAll", "SpawnBallStage", "Time"}},
        {HexLevelUpStart, {"x"}, {"LevelID", "Time", "ClaimType"}},
        {HexHammer, {}, {"stageId", "Count"}},
        {HexSwitch, {}, {"stageId", "Count"}},
        {HexFly, {"x"}, {"stageId", "Count", "Type"}},
        {HexClear, {true}, {"stageId", "ClickType"}},
        {HexGameover, {"x"}, {"stageId", "claimType"}},
        {HexEnterBuild, {"x"}, {"LevelID", "EnterPlace"}},
        {HexLead, {"FlyLead", "SetOff"}, {"FlyLead"}},
        {PoolEnterBuild, {}, {}},
        {PoolGameOver, {"x"}, {"ClaimType", "StageID"}},
        {PoolFail, {}, {"StageID", "SpawnBallAll", "SpawnBallStage"}},
        {PoolLevelUp, {"x"}, {"LevelID", "ClaimType"}},
        {PoolBoom, {}, {"Count", "StageID"}},
        {PoolWild, {}, {"Count", "StageID"}},
        {PoolFirst, {}, {}},
        {PoolEnter, {}, {}},
        {PoolStart, {}, {"StartID"}},
        {PoolSuccess, {}, {"StageID"}},
        {Guide_Start, {}, {}},
        {Guide_ClickSpeedUp, {}, {}},
        {Guide_ClickLevelUp, {}, {}},
        {Guide_ClickClaim, {}, {}},
        {Guide_ClickWorkerUp, {}, {}},
        {Guide_ClickPlay, {}, {}},
        {Guide_Over, {}, {}},
    };
    // clang-format on
    std::set<BIEventType> covered;
    for (const auto& [type, args, keys] : events) {
        const Json parameters = BICatalogue::Parameters(type, args);
        std::vector<std::string> sent;
        // The keys are taken in the order the object holds them, which must be the order of
        // insertion. RewardVideoStart expects stageId, RVType, BuildId, and an object that sorted
        // its keys would fail.
        for (const auto& entry : parameters.items()) sent.push_back(entry.key());
        EXPECT_EQ(sent, keys) << BICatalogue::Name(type);
        covered.insert(type);
    }
    // The set counts an event once however many rows it has, so a row lost from the table, or
    // replaced by a second row for another event, lowers the count.
    EXPECT_EQ(covered.size(), 82u);
}

TEST_F(AnalyticsTest, EveryEventCanBeSentUnderANameOfItsOwn) {
    Start();
    std::set<std::string> names;
    // Walks the numeric values from zero up to Guide_Over, which has to remain the last event: one
    // added behind it would not be reached.
    for (int value = 0; value <= static_cast<int>(Guide_Over); ++value) {
        const auto type = static_cast<BIEventType>(value);
        // Two argument pairs are enough to satisfy the types that the events read, one starting
        // with a truth value and one with a number.
        for (const Args& args : {Args{true, 1}, Args{1, true}}) {
            try {
                // Called only to see whether it throws. The name is added after it, so an event
                // that accepts neither pair goes missing from the count, and two events sharing a
                // name count as one.
                BICatalogue::Parameters(type, args);
                names.insert(BICatalogue::Name(type));
            } catch (const Error&) {
                // It reads the other pair of types.
            }
        }
    }
    EXPECT_EQ(names.size(), 82u);
}

TEST_F(AnalyticsTest, WrongArgumentsAreLoggedAndNothingIsSent) {
    Start();
    // OpenWheel reads a truth value and is given text. The error must not reach the caller: it is
    // logged once as an exception, and no channel receives anything.
    BISDKMgr::instance().TraceEvent(OpenWheel, {"yes"});
    EXPECT_EQ(app.Logged(LogLevel::Exception), 1);
    EXPECT_THAT(LoggedEvents("analytics"), IsEmpty());
}

TEST_F(AnalyticsTest, DurationsAreWholeTensOfSeconds) {
    // Rounds down to a multiple of ten: 25.4 seconds give 20, not 30, and 9.9 give 0. Both values
    // keep clear of the next ten, so the tiny inaccuracy of float times cannot tip the result.
    EXPECT_EQ(BISDKMgr::GetTime(Time::Now() - 25.4f), 20);
    EXPECT_EQ(BISDKMgr::GetTime(Time::Now() - 9.9f), 0);
}

}  // namespace
}  // namespace yard
