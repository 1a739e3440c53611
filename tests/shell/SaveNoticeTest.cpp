// When nothing can be saved, the player is told once, in a window that says why and where, and plays on.
#include <gmock/gmock.h>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "shell/windows/SaveNoticeUI.h"
#include "shell/windows/WindowMgr.h"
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

/// Where nothing of a run is saved, the notice says what the player can do, and doing it lets the game save.
TEST(SaveNoticeTest, WhatTheNoticeTellsThePlayerToDoLetsTheGameSave) {
    const TempDir home;
    const struct {
        std::string_view what;
        /// Makes the folder unwritable, and answers it.
        std::function<fs::path()> spoil;
        std::string_view outlook;
        /// As the player is told to; answers whether that takes a new start.
        std::function<bool(const fs::path& folder)> mend;
    } cases[] = {
        {"a file in the folder's place",
         [&] {
             Files::Write(home.Path() / "a-file", "x");
             return home.Path() / "a-file";
         },
         "You can play on. Move that file out of the way, and the game saves there from its next start.",
         [](const fs::path& folder) {
             fs::remove(folder);
             return true;
         }},
        {"a folder in save.db's place",
         [&] {
             fs::create_directories(home.Path() / "folder/save.db");
             return home.Path() / "folder";
         },
         "You can play on. Move the folder save.db out of the way, and the game saves again.",
         [](const fs::path& folder) {
             fs::rename(folder / "save.db", folder / "moved-away");
             return false;
         }},
    };
    for (const auto& [what, spoil, outlook, mend] : cases) {
        SCOPED_TRACE(what);
        const fs::path folder = spoil();
        bool needsStart = false;
        {
            Game game({}, SavingIn(folder));
            EXPECT_THAT(Notice(game), HasSubstr(std::string(outlook) + "\n"));
            game.Tap("SaveNoticeUI/Card/Ok");
            needsStart = mend(folder);
            Prefs::SetInt("coins", 7);
            game.Wait(2);
        }
        if (needsStart) {
            Game again({}, SavingIn(folder));
            EXPECT_EQ(Notice(again), "");
            Prefs::SetInt("coins", 7);
            again.Wait(1);
        }
        const TestApp saved(SavingIn(folder));
        EXPECT_EQ(Prefs::GetInt("coins"), 7);
        EXPECT_EQ(saved.Errors(), "");
    }
}

/// The ball game's first guide lies under a notice that comes at the start: OK closes the notice alone.
TEST(SaveNoticeTest, OkLeavesTheGuideUnderTheNoticeOpen) {
    const TempDir home;
    Files::Write(home.Path() / "a-file", "x");
    Game game({}, SavingIn(home.Path() / "a-file"));
    ASSERT_NE(Notice(game), "");
    ASSERT_TRUE(game.IsOpen(WindowAssetName::GuideUI));
    game.Tap("SaveNoticeUI/Card/Ok");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::SaveNoticeUI));
    EXPECT_TRUE(game.IsOpen(WindowAssetName::GuideUI));
    game.Tap(Vec2(360, 640));
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::GuideUI)) << "any press closes the guide once it is on top";
    EXPECT_EQ(game.Errors(), "");
}

std::string Repeated(std::string_view part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i) whole += part;
    return whole;
}

/// A path of any length stays inside its well, in letters that can be read, with its start and its end shown.
TEST(SaveNoticeTest, AFolderOfAnyLengthStaysInsideItsWellAndLegible) {
    const std::string paths[] = {
        "/home/player/.local/share/mergeyard",
        // About 190 characters.
        "/media/player/" + Repeated("a", 40) + "/mergeyard-saves-of-a-player-with-a-very-long-home-folder-name/" +
            Repeated("b", 30) + "/and-more-folders-to-make-it-long/mergeyard",
        "/" + Repeated("folder-within-folder/", 60) + "mergeyard",
        "/" + Repeated("c", 400),
    };
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2340}, IVec2{720, 1080}}) {
        AppConfig config = TestApp::DefaultConfig();
        config.screenSize = size;
        Game game({}, config);
        game.WaitUntilLoaded();
        for (const std::string& path : paths) {
            SCOPED_TRACE(fmt::format("{} x {}, {} characters", size.x, size.y, path.size()));
            auto* notice = WindowMgr::instance().OpenUI<SaveNoticeUI>(
                WindowAssetName::SaveNoticeUI,
                Args(Files::SaveTrouble{fs::path(path) / "save.db", "permission denied"}));
            ASSERT_TRUE(notice);
            game.Wait(1);
            Text& folder = *notice->m_txtFolder;
            const Rect well = folder.Object().Parent()->Get<UIRect>()->ScreenBounds();
            EXPECT_TRUE(folder.StaysInside());
            EXPECT_TRUE(Rect(Vec2(0), Vec2(size)).Contains(well.min) && Rect(Vec2(0), Vec2(size)).Contains(well.max));
            EXPECT_TRUE(well.Contains(folder.GetRect().ScreenBounds().min) &&
                        well.Contains(folder.GetRect().ScreenBounds().max));
            EXPECT_GE(folder.GetLayout().fontSize, SaveNoticeUI::kSmallestFolderFont);
            const std::string shown = folder.GetText();
            EXPECT_EQ(shown.substr(0, 6), path.substr(0, 6));
            EXPECT_EQ(shown.substr(shown.size() - 6), path.substr(path.size() - 6));
            if (path.size() < 100) {
                EXPECT_EQ(shown, path);
            }
            TestApp::KeepPicture(fmt::format("save-notice-{}-{}x{}", path.size(), size.x, size.y));
            notice->Close();
            game.Wait(1);
        }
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
                                        "\nYou can play on. Free some room on that disk, and the game saves again."));
    game.Tap("SaveNoticeUI/Card/Ok");
    Files::NoteLeftAlone(file);
    EXPECT_THAT(Notice(game),
                HasSubstr("another program changed the save after this game read it.\n" + file.parent_path().string() +
                          "\nYou can play on, but this game no longer writes to that save. Start the game again to "
                          "play on from it."));
    TestApp::KeepPicture("save-notice-giving-up");
    EXPECT_FALSE(ComesBack(game));
    Files::NoteRefused(game.SaveDir() / "other.config", EACCES);
    EXPECT_EQ(Notice(game), "");
}

}  // namespace
}  // namespace yard
