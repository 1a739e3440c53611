/*
 * Checks how IronSourceSDKMgr turns the reports of an ad network into one true or false answer for
 * each request. Some tests use the desktop network, which shows a card with buttons to tap, and
 * others a silent network for which the test raises every report itself. The answers gather in a
 * list, so a missing, doubled or misplaced one shows up at once. Much of the code is about timing:
 * a reward may arrive a little after the video closes, and reports of a replaced video must not
 * count for the next.
 */
#include "desktop/DesktopAdNetwork.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "platform/PlatformFixture.h"
#include "shell/AudioMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using enum AdReport;

/// Leaves every report to the test.
struct SilentNetwork : AdNetwork {
    void Init(const std::string& key, const std::vector<AdUnit>& /*units*/) override { appKey = key; }
    bool IsReady(AdUnit) const override { return isReady; }
    // Loading is only counted. It never makes an advertisement ready, since the test alone sets
    // isReady.
    void LoadInterstitial() override { ++loads; }

    std::string appKey;
    bool isReady = true;
    int loads = 0;
};

class AdvertisementTest : public PlatformFixture {
protected:
    SilentNetwork& StartSilent() {
        // The network must be in place before Start, which hands it the key. The plugins own it,
        // so the returned reference is good only as long as they keep it.
        auto& network = Service<Plugins>().adNetwork = std::make_unique<SilentNetwork>();
        Start();
        return static_cast<SilentNetwork&>(*network);
    }

    static void Report(AdReport report) { Service<Plugins>().adNetwork->reported.Raise(report); }
    static bool IsMuted() { return AudioMgr::instance().Object().Get<AudioSource>()->IsMuted(); }
    void ShowVideo() { IronSourceSDKMgr::instance().ShowRewardVideo("Rv-test", note); }
    void ShowInterstitial() { IronSourceSDKMgr::instance().ShowInterstitialAd("It-test", note); }

    std::vector<bool> answers;
    // Appends instead of overwriting, so a second answer to the same request becomes an extra
    // element and fails the check.
    IronSourceSDKMgr::Callback note = [this](bool result) { answers.push_back(result); };
};

TEST_F(AdvertisementTest, AWatchedCardRewardsAndOneClosedEarlyDoesNot) {
    Start();
    ShowVideo();
    app.Wait(0.1f);
    // Game time must stand still while the card is up, though the app itself waits three more
    // seconds.
    const float gameTime = Time::Now();
    app.Wait(3);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_THAT(answers, IsEmpty());
    Tap("AdClose");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(TracedParameters("RewardVideoEnd"), ElementsAre(HasSubstr(R"("RVType":"Rv-test")")));

    ShowVideo();
    // Closed at 2.5 seconds the video is not yet earned, unlike the first one at about 3.1. The
    // false answer comes only after the wait for a late reward, hence the further 1.1 seconds.
    app.Wait(2.5f);
    Tap("AdClose");
    app.Wait(1.1f);
    ShowInterstitial();
    app.Wait(1.1f);
    Tap("AdContinue");
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_FALSE(app.App().IsPaused() || IsMuted());
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(AdvertisementTest, AFailedShowAnswersFalseAndTheSoundComesBack) {
    Start();
    DesktopAdNetwork::Installed().failsToShow = true;
    for (const bool wantsSound : {true, false}) {
        GameDataMgr::instance().SetPlayVoiceEnable(wantsSound);
        for (const bool isVideo : {true, false}) {
            isVideo ? ShowVideo() : ShowInterstitial();
            // The sound goes off with the request itself, before the failure is known. Two frames
            // later it follows the player's setting again, so it stays off for a player who turned
            // it off.
            EXPECT_TRUE(IsMuted());
            app.Frames(2);
            EXPECT_EQ(IsMuted(), !wantsSound);
        }
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
}

TEST(AdvertisementInGameTest, WithNoVideoReadyATipShowsAndTheAnswerIsFalseAtOnce) {
    Game game;
    game.WaitUntilLoaded();
    DesktopAdNetwork::Installed().hasAdvertisements = false;
    std::optional<bool> answer;
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-test", [&](bool result) { answer = result; });
    // Nothing runs between the request and this check, so the callback must have been called
    // inside ShowRewardVideo.
    EXPECT_EQ(answer, false);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("The video is not ready, please try again later..."));
}

TEST_F(AdvertisementTest, TheWaitForALateRewardRunsOnRealTimeAndBelongsToOneVideo) {
    StartSilent();
    // Stops game time. The wait for a late reward must still run out, so it cannot be counted in
    // game time.
    Time::SetScale(0);
    ShowVideo();
    Report(RewardedVideoOpened);
    Report(RewardedVideoClosed);
    // The reward comes half a second after the close, within the wait, and still counts.
    app.Wait(0.5f);
    Report(RewardedVideoRewarded);
    EXPECT_THAT(answers, ElementsAre(true));

    ShowVideo();
    Report(RewardedVideoOpened);
    Report(RewardedVideoEnded);
    app.Wait(0.6f);
    ShowVideo();  // answers the video before, and ends its wait
    EXPECT_THAT(answers, ElementsAre(true, false));
    Report(RewardedVideoOpened);
    // Long enough for the wait of the video before to run out, had the new request not ended it.
    app.Wait(2);
    Report(RewardedVideoEnded);
    // The wait starts with the end of the video and the later close does not restart it: at 0.9
    // seconds there is no answer yet, at 1.1 the answer is false.
    app.Wait(0.9f);
    Report(RewardedVideoClosed);
    EXPECT_THAT(answers, ElementsAre(true, false));
    app.Wait(0.2f);
    EXPECT_THAT(answers, ElementsAre(true, false, false));
    app.Wait(2);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AdvertisementTest, AVideoThatNeverAnswersIsAnsweredFalseByTheNextRequestWhichShows) {
    StartSilent();
    std::vector<bool> second;
    ShowVideo();
    app.Wait(30);
    // The request first settles the silent video with false and then shows its own, whose callback
    // stays uncalled until its own reports arrive.
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-second", [&](bool result) { second.push_back(result); });
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(second, IsEmpty());
    Report(RewardedVideoOpened);
    Report(RewardedVideoRewarded);
    Report(RewardedVideoClosed);
    EXPECT_THAT(second, ElementsAre(true));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(TracedParameters("RewardVideoStart").size(), 2u);
}

TEST_F(AdvertisementTest, LateReportsOfAReplacedVideoNeitherAnswerNorPayTheNextCaller) {
    StartSilent();
    // Reports that can still come from the older video after the newer one was asked for. Until
    // the newer one opens, none of them may count for it, not even a reward.
    const std::vector<std::vector<AdReport>> lateReports = {{RewardedVideoClosed},
                                                            {RewardedVideoEnded},
                                                            {RewardedVideoRewarded},
                                                            {RewardedVideoRewarded, RewardedVideoClosed}};
    std::vector<bool> newer;
    for (std::size_t i = 0; i < lateReports.size(); ++i) {
        SCOPED_TRACE(fmt::format("late reports #{}", i));
        newer.clear();
        ShowVideo();
        Report(RewardedVideoOpened);
        IronSourceSDKMgr::instance().ShowRewardVideo("Rv-newer", [&](bool result) { newer.push_back(result); });
        for (const AdReport report : lateReports[i]) Report(report);
        // Longer than the wait for a late reward, so a wait wrongly started by a late report would
        // have answered by now.
        app.Wait(1.5f);
        EXPECT_THAT(newer, IsEmpty()) << "its video has not even opened";
        Report(RewardedVideoOpened);
        // Had the older video's reward been carried over, this early close would answer true.
        Report(RewardedVideoClosed);  // closed early
        app.Wait(1.1f);
        EXPECT_THAT(newer, ElementsAre(false));
    }
    // One false for the replaced video of each of the four rounds.
    EXPECT_THAT(answers, ElementsAre(false, false, false, false));
}

class DesktopVideoTest : public AdvertisementTest {
protected:
    DesktopVideoTest() { Start(); }

    void ShowNewer() {
        IronSourceSDKMgr::instance().ShowRewardVideo("Rv-newer", [this](bool result) { newer.push_back(result); });
    }
    void WatchToTheEnd() {
        // The card counts as watched after 3.2 seconds, while the half second used below is too
        // short.
        app.Wait(3.2f);
        Tap("AdClose");
    }
    /// The newer video earns nothing, whatever the older one reports.
    void CloseTheNewerEarly(bool olderAnswer) {
        app.Wait(0.5f);
        Tap("AdClose");
        app.Wait(1.1f);
        EXPECT_THAT(answers, ElementsAre(olderAnswer));
        EXPECT_THAT(newer, ElementsAre(false));
        EXPECT_FALSE(app.App().IsPaused() || IsMuted());
        EXPECT_EQ(app.Errors(), "");
    }

    // Members are set up before the constructor's body calls Start, so the desktop network must
    // already be installed once the base fixture is built.
    DesktopAdNetwork& network = DesktopAdNetwork::Installed();
    std::vector<bool> newer;
};

TEST_F(DesktopVideoTest, AVideoThatAnswersOnlyOnceTheNextIsAskedForPaysNoOneForIt) {
    network.answersLate = true;
    ShowVideo();
    WatchToTheEnd();
    // The card is closed but its report is held back, so the older request is still open when the
    // next one comes.
    EXPECT_THAT(answers, IsEmpty());
    // Reset before the newer request, so that the newer card reports in the usual way.
    network.answersLate = false;
    ShowNewer();
    CloseTheNewerEarly(false);
}

TEST_F(DesktopVideoTest, AVideoReportedTwiceAnswersOnceAndNotTheVideoItsAnswerAsksFor) {
    network.answersTwice = true;
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-first", [this](bool result) {
        answers.push_back(result);
        // The next video is asked for from inside the answer, so the repeated report arrives when
        // the newer request is already the current one.
        ShowNewer();
    });
    WatchToTheEnd();
    CloseTheNewerEarly(true);
}

TEST_F(AdvertisementTest, TwoVideosAskedForInOneMomentShowOneCardForTheLater) {
    Start();
    // As when a window's video button and the ball game's plane ask in one moment.
    std::vector<bool> second;
    ShowVideo();
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-second", [&](bool result) { second.push_back(result); });
    app.Wait(3.2f);
    // One tap must end everything. A card left over from the first request would keep the app
    // paused or leave a close button to be found.
    Tap("AdClose");
    app.Wait(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(second, ElementsAre(true));
    EXPECT_FALSE(app.App().IsPaused());
    EXPECT_FALSE(FindObject("AdClose"));
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(AdvertisementTest, ACallbackMayAskForTheNextVideoAndAnOwnerMayBeGone) {
    StartSilent();
    const auto watch = [] {
        Report(RewardedVideoOpened);
        Report(RewardedVideoRewarded);
        Report(RewardedVideoClosed);
    };
    // The callback asks for another video while the first is still being answered. The second run
    // of reports then answers that video with true.
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-first", [this](bool) { ShowVideo(); });
    watch();
    watch();
    // An empty owner stands for one that is gone: its callback is dropped, and the list stays at
    // one answer.
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-orphan", Owner(), note);
    watch();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdvertisementTest, AdFreeSkipsInterstitialsButNotVideos) {
    SilentNetwork& network = StartSilent();
    EXPECT_EQ(network.appKey, Settings::Get("adAppKey"));
    EXPECT_EQ(network.appKey.size(), 8u);
    // Start may load by itself, so the count begins anew here. An interstitial that is not ready
    // then asks for exactly one load.
    network.loads = 0;
    network.isReady = false;
    ShowInterstitial();
    EXPECT_EQ(network.loads, 1);

    network.isReady = true;
    GameDataMgr::instance().SetPlayAdEnable(false);
    ShowInterstitial();
    ShowVideo();
    EXPECT_EQ(network.loads, 1);
    // The two answers belong to the interstitials, one not ready and one skipped for an ad-free
    // player. The video has started but not reported, so it adds none.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(TracedParameters("RewardVideoStart").size(), 1u);
}

}  // namespace
}  // namespace yard
