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
    EXPECT_THAT(LoggedKpis(), ElementsAre("launch", "network", "login", "new_user", "launch", "network", "login"));
    const auto events = LoggedEvents("telemetry");
    EXPECT_EQ(events.front()["attrs"]["device"]["wh"], "720*1280");
    EXPECT_EQ(events.front()["attrs"]["client_uuid"], events.back()["attrs"]["client_uuid"]);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(AnalyticsTest, AnEventGoesOnceToEachChannelInOrderAndOnlyAfterTheStart) {
    BISDKMgr::instance().TraceEvent(CloseSkinUI);
    EXPECT_EQ(app.Logged(LogLevel::Info, "__[QKSDK]__  Trace event must after initialized SDK"), 3);
    Start();
    BISDKMgr::instance().TraceEvent(CloseSkinUI);
    std::vector<int> channels;
    for (const Json& event : LoggedEvents("analytics")) channels.push_back(event["channel"]);
    EXPECT_THAT(channels, ElementsAre(1, 3, 2));
    EXPECT_THAT(TracedParameters("CloseSkinUI"), ElementsAre("{}"));
}

TEST_F(AnalyticsTest, ParametersKeepTheirKeysTypesAndOrder) {
    Start();
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Ball2048);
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
        EXPECT_THAT(JsonText(BICatalogue::Parameters(type, args)), testing::MatchesRegex(pattern));
    }
}

TEST_F(AnalyticsTest, EveryEventCanBeSentUnderANameOfItsOwn) {
    Start();
    std::set<std::string> names;
    for (int value = 0; value <= static_cast<int>(Guide_Over); ++value) {
        const auto type = static_cast<BIEventType>(value);
        for (const Args& args : {Args{true, 1}, Args{1, true}}) {
            try {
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
    BISDKMgr::instance().TraceEvent(OpenWheel, {"yes"});
    EXPECT_EQ(app.Logged(LogLevel::Exception), 1);
    EXPECT_THAT(LoggedEvents("analytics"), IsEmpty());
}

TEST_F(AnalyticsTest, DurationsAreWholeTensOfSeconds) {
    EXPECT_EQ(BISDKMgr::GetTime(Time::Now() - 25.4f), 20);
    EXPECT_EQ(BISDKMgr::GetTime(Time::Now() - 9.9f), 0);
}

}  // namespace
}  // namespace yard
