#include "desktop/EventLog.h"
#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "platform/PlatformFixture.h"

namespace yard {
namespace {

using DesktopTest = PlatformFixture;

TEST_F(DesktopTest, TheEventLogIsWrittenOnceAFrameAndStaysCapped) {
    const auto file = app.SaveDir() / EventLog::kFileName;
    Service<EventLog>().Append("test", "first", Json::object());
    EXPECT_FALSE(std::filesystem::exists(file));
    app.Frames();
    EXPECT_THAT(*Files::Read(file), HasSubstr("first"));

    // The messages alone come to 300 * 10,000 = 3,000,000 characters; whatever is dropped to keep
    // both files under the cap, the newest record, 299, must still be found.
    for (int i = 0; i < 300; ++i) Service<EventLog>().Append("test", std::string(10'000, 'x'), {{"number", i}});
    EXPECT_EQ(LoggedEvents("test").back()["number"], 299);
    EXPECT_LE(std::filesystem::file_size(file), EventLog::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(app.SaveDir() / EventLog::kOldFileName), EventLog::kMaxFileBytes);
}

TEST_F(DesktopTest, TheOverlaysSayWhatTheyAreAndCoverTheGame) {
    Start();
    auto& game = SceneObject::Create("Game");
    game.Add<Canvas>(CanvasSpace::Screen, 30'000);
    // This image fills the screen and takes hits, so a hit test finds it wherever no overlay lies
    // above. That tells whether an overlay blocks the game or is merely drawn over it.
    auto& window = game.AddChild("Window").Add<Image>();
    window.SetTakesHits(true);
    window.GetRect().Stretch();
    const auto expectOverlay = [&](const char* notice, const char* closeButton) {
        app.Wait(0.5f);
        EXPECT_THAT(VisibleTexts(), testing::Contains(testing::Property(&Text::GetText, HasSubstr(notice))));
        EXPECT_NE(GraphicAt({5, 1275}), &window);
        // The overlay must be closed here, as the next one is checked against the same uncovered
        // window.
        Tap(closeButton);
        EXPECT_EQ(GraphicAt({5, 1275}), &window);
    };
    PaySDKMgr::instance().Pay("gems", {});
    expectOverlay("Test purchase - no money is charged", "StoreCancel");
    IronSourceSDKMgr::instance().ShowRewardVideo("Rv-test", {});
    expectOverlay("stands in for an advertisement", "AdClose");
}

TEST_F(DesktopTest, ThePrivacyPageIsShipped) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Files::AssetDir() / Settings::Get("privacyPage")));
}

}  // namespace
}  // namespace yard
