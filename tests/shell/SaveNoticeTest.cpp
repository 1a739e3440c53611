// When nothing can be saved, the player is told once, in a window that says why and where, and plays on.
#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "support/AsPlayer.h"
#include "support/Game.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

AppConfig SavingIn(const fs::path& folder) {
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder;
    return config;
}

/// Plays until the notice has had its chance, and answers what it said, or "" when it did not show.
std::string Notice(Game& game) {
    game.WaitUntilLoaded();
    game.Wait(1);
    if (!game.IsOpen(WindowAssetName::SaveNoticeUI)) return "";
    std::string said;
    for (const std::string& text : game.Texts()) said += text + "\n";
    return said;
}

/// Closes the notice as the player does, plays on, and answers whether it came back.
bool ComesBack(Game& game) {
    game.Tap("SaveNoticeUI/Card/Ok");
    game.Wait(1);
    if (game.IsOpen(WindowAssetName::SaveNoticeUI)) return true;
    Prefs::SetInt("coins", 1);
    game.Wait(3);
    return game.IsOpen(WindowAssetName::SaveNoticeUI);
}

TEST(SaveNoticeTest, ASaveFolderThatIsAFileOrASaveThatIsAFolderIsToldOnce) {
    const TempDir home;
    const fs::path file = home.Path() / "a-file";
    Files::Write(file, "x");
    fs::create_directories(home.Path() / "folder/save.db");
    const struct {
        fs::path folder;
        std::string_view reason;
    } cases[] = {{file, "not being saved: the save folder is a file."},
                 {home.Path() / "folder", "not being saved: save.db is a folder."}};
    for (const auto& [folder, reason] : cases) {
        Game game({}, SavingIn(folder));
        const std::string said = Notice(game);
        EXPECT_THAT(said, HasSubstr(reason));
        EXPECT_THAT(said, HasSubstr(folder.string() + "\n"));
        EXPECT_THAT(said, HasSubstr("You can play on"));
        EXPECT_FALSE(ComesBack(game)) << folder;
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST(SaveNoticeTest, NothingIsToldWhileTheGameSaves) {
    Game game;
    EXPECT_EQ(Notice(game), "");
}

TEST(SaveNoticeTest, AFolderThatStaysReadOnlyIsToldOnceAndSavedInOnceItCanBe) {
    const TempDir folder;
    SetReadOnly(folder, true);
    const std::string seen = AsPlayer(folder, [&] {
        {
            Game game({}, SavingIn(folder.Path()));
            fmt::print(stderr, "said: {}\n", Notice(game));
            fmt::print(stderr, "comes back: {}\n", ComesBack(game));
            SetReadOnly(folder, false);
            Prefs::SetInt("coins", 2);
            game.Wait(2);
        }
        const TestApp again(SavingIn(folder.Path()));
        fmt::print(stderr, "saved coins={}\n", Prefs::GetInt("coins"));
    });
    EXPECT_THAT(seen, HasSubstr("not being saved: permission denied."));
    EXPECT_THAT(seen, HasSubstr(folder.Path().string() + "\n"));
    EXPECT_THAT(seen, HasSubstr("comes back: false\n"));
    EXPECT_THAT(seen, HasSubstr("saved coins=2\n"));
}

TEST(SaveNoticeTest, GivingUpOnASaveIsToldOnceMoreSinceTheFirstNoticePromisedMore) {
    Game game;
    const fs::path file = game.SaveDir() / "BilliardsSaveData.config";
    Files::NoteRefused(file, ENOSPC);
    EXPECT_THAT(Notice(game), HasSubstr("no space left on device.\n" + file.parent_path().string() +
                                        "\nYou can play on. The game saves again"));
    game.Tap("SaveNoticeUI/Card/Ok");
    Files::NoteLeftAlone(file);
    EXPECT_THAT(Notice(game),
                HasSubstr("another program changed the save after this game read it.\n" + file.parent_path().string() +
                          "\nYou can play on, but nothing more is saved until the game is started again."));
    TestApp::KeepPicture("save-notice-giving-up");
    EXPECT_FALSE(ComesBack(game));
    Files::NoteRefused(game.SaveDir() / "other.config", EACCES);
    EXPECT_EQ(Notice(game), "");
}

}  // namespace
}  // namespace yard
