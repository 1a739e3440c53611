// When nothing can be saved, the player is told once, in a window that says why and where, and plays on.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"
#include "games/billiards/BilliardsCaster.h"
#include "shell/windows/SaveNoticeUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/AsPlayer.h"
#include "support/BilliardsGame.h"
#include "support/Game.h"
#include "support/SmallDisk.h"

namespace yard {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The folder is passed on as it is, so a test may name a file or a path that does not exist yet.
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
    // Each text ends in a line break, so a test that looks for a folder followed by "\n" also
    // proves that nothing comes after the path in that text.
    for (const std::string& text : game.Texts()) said += text + "\n";
    return said;
}

/// Closes the notice as the player does, plays on, and answers whether it came back.
bool ComesBack(Game& game) {
    // Needs an open notice, so callers run Notice first.
    game.Tap("SaveNoticeUI/Card/Ok");
    game.Wait(1);
    if (game.IsOpen(WindowAssetName::SaveNoticeUI)) return true;
    // A changed value gives the game something new to save, and so a fresh occasion to complain.
    // Closing the notice alone would not show that a further attempt stays quiet.
    Prefs::SetInt("coins", 1);
    game.Wait(3);
    return game.IsOpen(WindowAssetName::SaveNoticeUI);
}

TEST(SaveNoticeTest, ASaveFolderThatIsAFileOrASaveThatIsAFolderIsToldOnce) {
    const TempDir home;
    const fs::path file = home.Path() / "a-file";
    Files::Write(file, "x");
    // Makes save.db itself a folder, so the save folder is sound and only the file's place is
    // taken.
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

/// A billiards run as the file holds it, with that many shots left.
std::string BilliardsRun(int shots) {
    // Doubled braces come out as single ones and the lone pair takes the count, so 5 ends the text
    // with "_curShootCount":5}.
    return fmt::format(R"({{"_curBarrier":3,"_curLv":4,"_curScore":90,"_curShootCount":{}}})", shots);
}

/// Where nothing of a run is saved, the notice gives the true reason and what the player can do, and doing it lets
/// the game save.
TEST(SaveNoticeTest, EveryReasonIsToldTrulyAndDoingWhatTheNoticeSaysLetsTheGameSave) {
    // A disk is mounted and dropped at once just to learn whether this machine allows it. Without
    // that the rows below could not run.
    if (!SmallDisk().IsMounted()) GTEST_SKIP() << "a disk of its own cannot be mounted here";
    using Scene = MainGameTypeDefine;
    // The braces stand for the folder, which is filled in when the row runs.
    constexpr std::string_view kFull =
        "no space left on device.\n{}\nYou can play on. Free some room on that disk, and the game saves again.";
    // Shared by both full-disk rows. False means that the running game must manage to save again
    // without a new start.
    const auto freeRoom = [](SmallDisk& disk, const fs::path&) {
        disk.Free();
        return false;
    };
    // Each row is one way to lose saving: spoil prepares the disk, the game starts, spoilInPlay
    // may do more harm, the notice is compared with said, and mend then follows its advice.
    const struct {
        std::string_view what;
        Scene scene;
        /// Spoils the disk before the start, or the folder during play; answers the folder to play in.
        std::function<fs::path(SmallDisk& disk)> spoil;
        // Left empty where the trouble exists from the start; the loop then skips this step.
        std::function<void(Game& game, SmallDisk& disk, const fs::path& folder)> spoilInPlay;
        std::string_view said;
        /// As the player is told to; answers whether that takes a new start.
        std::function<bool(SmallDisk& disk, const fs::path& folder)> mend;
        /// What the billiards file is to be kept aside as.
        std::optional<std::string> keptAside;
    } cases[] = {
        {"a file in the folder's place",
         Scene::e_Ball2048,
         [](SmallDisk& disk) {
             Files::Write(disk.Path() / "a-file", "x");
             return disk.Path() / "a-file";
         },
         {},
         "the save folder is a file.\n{}\n"
         "You can play on. Move that file out of the way, and the game saves there from its next start.",
         [](SmallDisk&, const fs::path& folder) {
             fs::remove(folder);
             return true;
         }},
        {"a folder in save.db's place",
         Scene::e_Ball2048,
         [](SmallDisk& disk) {
             fs::create_directories(disk.Path() / "save/save.db");
             return disk.Path() / "save";
         },
         {},
         "save.db is a folder.\n{}\nYou can play on. Move the folder save.db out of the way, and the game saves again.",
         [](SmallDisk&, const fs::path& folder) {
             // Moved rather than deleted, exactly as the notice words it. The name save.db is then
             // free for a file.
             fs::rename(folder / "save.db", folder / "moved-away");
             return false;
         }},
        {"the folder gone during play", Scene::e_Billiard, [](SmallDisk& disk) { return disk.Path() / "save"; },
         [](Game& game, SmallDisk&, const fs::path& folder) {
             // This tap and the removal both come before the shot, so the folder is already gone
             // when the shot's result is due to be written.
             game.Tap(Vec2(360, 640));
             fs::remove_all(folder);
             // Its file is written once the table is still.
             ShootBall(game);
             game.Wait(8);
         },
         "the save folder is gone.\n{}\nYou can play on. The game makes its folder anew when it next starts.",
         [](SmallDisk&, const fs::path&) { return true; }},
        {"a full disk",
         Scene::e_Ball2048,
         [](SmallDisk& disk) {
             // The folder is made before the disk is filled, as there might be no room for it
             // afterwards.
             fs::create_directories(disk.Path() / "save");
             disk.Fill();
             return disk.Path() / "save";
         },
         {},
         kFull,
         freeRoom},
        {"a full disk under a billiards file that must be kept aside first",
         Scene::e_Billiard,
         [](SmallDisk& disk) {
             fs::create_directories(disk.Path() / "save");
             // The run has to be on the disk before Fill takes the remaining room. Its count of -3
             // makes it the file that must be kept aside.
             Files::Write(disk.Path() / "save" / BilliardsCaster::kFileName, BilliardsRun(-3));
             disk.Fill();
             return disk.Path() / "save";
         },
         {},
         kFull,
         freeRoom,
         // Once there is room, it is kept aside before anything is written over it.
         BilliardsRun(-3)},
        {"a read-only disk",
         Scene::e_Ball2048,
         [](SmallDisk& disk) {
             // Made while the disk still takes writes; the read-only switch comes last for that
             // reason.
             fs::create_directories(disk.Path() / "save");
             disk.SetReadOnly(true);
             return disk.Path() / "save";
         },
         {},
         "read-only file system.\n{}\nYou can play on. The game saves again as soon as it can write there.",
         [](SmallDisk& disk, const fs::path&) {
             disk.SetReadOnly(false);
             return false;
         }},
        {"another program's change to a save read from a read-only disk", Scene::e_Billiard,
         [](SmallDisk& disk) {
             fs::create_directories(disk.Path() / "save");
             // The game reads this run with 7 shots. The later change writes 5, so the file no
             // longer matches what was read.
             Files::Write(disk.Path() / "save" / BilliardsCaster::kFileName, BilliardsRun(7));
             disk.SetReadOnly(true);
             return disk.Path() / "save";
         },
         [](Game& game, SmallDisk& disk, const fs::path& folder) {
             // The disk's refusal is told first.
             EXPECT_THAT(Notice(game), HasSubstr("read-only file system."));
             // The first notice is closed here because the loop expects the second one, about the
             // other program's change.
             game.Tap("SaveNoticeUI/Card/Ok");
             disk.SetReadOnly(false);
             // The stream is a temporary, so it is closed and its text written out by the end of
             // this statement, before the game goes on.
             std::ofstream(folder / BilliardsCaster::kFileName) << BilliardsRun(5);
         },
         "another program changed the save after this game read it.\n{}\n"
         "You can play on, but this game no longer writes to that save. Start the game again to play on from it.",
         [](SmallDisk&, const fs::path&) { return true; }},
    };
    for (const auto& [what, scene, spoil, spoilInPlay, said, mend, keptAside] : cases) {
        SCOPED_TRACE(what);
        SmallDisk disk;
        const fs::path folder = spoil(disk);
        // Declared outside the block because the game has to end before a new one starts on the
        // same folder, and the answer is still needed then.
        bool needsStart = false;
        {
            Game game({.firstScene = scene}, SavingIn(folder));
            if (spoilInPlay) {
                game.WaitUntilLoaded();
                spoilInPlay(game, disk, folder);
                // Gives the game something to save after the damage was done, so that the trouble
                // comes to light.
                Prefs::SetInt("coins", 1);
            }
            // The row's text is not a constant to the formatter, hence fmt::runtime. With the
            // folder /d/save, "save.db is a folder.\n{}\n" becomes "save.db is a
            // folder.\n/d/save\n".
            EXPECT_THAT(Notice(game),
                        HasSubstr("not being saved: " + fmt::format(fmt::runtime(said), folder.string())));
            game.Tap("SaveNoticeUI/Card/Ok");
            needsStart = mend(disk, folder);
            // Differs from the 1 set earlier, so finding 7 at the end shows that a write made
            // after mending arrived.
            Prefs::SetInt("coins", 7);
            game.Wait(2);
            EXPECT_FALSE(game.IsOpen(WindowAssetName::SaveNoticeUI));
            EXPECT_EQ(game.Errors(), "");
        }
        if (keptAside) {
            // The whole text must match, so a run that was altered on its way aside fails as well.
            EXPECT_EQ(Files::Read(folder / "BilliardsSaveData.config.damaged"), *keptAside);
        }
        // These rows promise saving only from the next start, so the value is set again in a
        // second game, which must show no notice.
        if (needsStart) {
            Game again({.firstScene = scene}, SavingIn(folder));
            EXPECT_EQ(Notice(again), "");
            Prefs::SetInt("coins", 7);
            again.Wait(1);
        }
        // Started on the folder after the games above have ended, so the value has to come back
        // through what they saved.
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
    // Both windows must be open at this point, or the taps below would prove nothing about which
    // of them closes.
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

/// Where the letters stand on the screen: each from its pen to its advance, over a line's ink, as `IsInside` takes it.
Rect LettersOnScreen(Text& text) {
    // Pens are positions in the text's own space, one for each letter of the plain text. The loop
    // stops at the shorter of the two lists.
    const TextLayout& layout = text.GetLayout();
    const std::u32string letters = DecodeUtf8(text.PlainText());
    const float size = layout.fontSize;
    // Starts inside out, so the first letter with ink sets both corners.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (std::size_t i = 0; i < letters.size() && i < layout.pens.size(); ++i) {
        if (letters[i] == U' ' || letters[i] == U'\n') continue;
        const Vec2 pen = layout.pens[i];
        // The two vertical parts add up to one font size. With a line height of 1.2, a baseline of
        // 0.9 and size 20, the box would reach 6 to one side of the pen and 14 to the other.
        box.min = glm::min(box.min, pen - Vec2(0, (Font::kLineHeight - Font::kBaseline) * size));
        box.max = glm::max(box.max, pen + Vec2(LineWidth(letters.substr(i, 1), size),
                                               (Font::kBaseline + 1 - Font::kLineHeight) * size));
    }
    // Mapping to the screen may turn an axis round, so the corners are sorted again before they
    // form a rectangle.
    const Vec2 a = text.GetRect().LocalToScreen(box.min), b = text.GetRect().LocalToScreen(box.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// A path of any length stays inside its well, in letters that can be read, with its start and its end shown.
TEST(SaveNoticeTest, AFolderOfAnyLengthStaysInsideItsWellAndLegible) {
    // The lengths run from 35 characters through about 190 and 401 to 1270. The last path has no
    // separator after its first character, so there is no folder boundary at which to break it.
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
            // Opened directly with a made-up trouble, so none of these folders need exist. The
            // notice is given the path of save.db and shows the folder that holds it.
            auto* notice = WindowMgr::instance().OpenUI<SaveNoticeUI>(
                WindowAssetName::SaveNoticeUI,
                Args(Files::SaveTrouble{fs::path(path) / "save.db", "permission denied"}));
            ASSERT_TRUE(notice);
            game.Wait(1);
            Text& folder = *notice->m_txtFolder;
            const Rect well = folder.Object().Parent()->Get<UIRect>()->ScreenBounds();
            EXPECT_TRUE(folder.StaysInside());
            // The well itself must lie on the screen, otherwise letters inside it could still be
            // out of sight.
            EXPECT_TRUE(Rect(Vec2(0), Vec2(size)).Contains(well.min) && Rect(Vec2(0), Vec2(size)).Contains(well.max));
            // Measured from the layout, apart from the text's own answer in StaysInside.
            const Rect letters = LettersOnScreen(folder);
            EXPECT_TRUE(well.Contains(letters.min) && well.Contains(letters.max))
                << "letters " << letters.min.x << "," << letters.min.y << " to " << letters.max.x << ","
                << letters.max.y;
            EXPECT_GE(folder.GetLayout().fontSize, SaveNoticeUI::kSmallestFolderFont);
            const std::string shown = folder.GetText();
            // Both ends must survive any shortening: for the first path these are "/home/" and
            // "geyard".
            EXPECT_EQ(shown.substr(0, 6), path.substr(0, 6));
            EXPECT_EQ(shown.substr(shown.size() - 6), path.substr(path.size() - 6));
            if (path.size() < 100) {
                EXPECT_EQ(shown, path);
            }
            TestApp::KeepPicture(fmt::format("save-notice-{}-{}x{}", path.size(), size.x, size.y));
            // One game serves all the paths of a screen size, so each notice is closed before the
            // next opens.
            notice->Close();
            game.Wait(1);
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

// The counterpart to the other cases: with a folder that works, Notice has to find nothing.
TEST(SaveNoticeTest, NothingIsToldWhileTheGameSaves) {
    Game game;
    EXPECT_EQ(Notice(game), "");
}

TEST(SaveNoticeTest, AFolderThatStaysReadOnlyIsToldOnceAndSavedInOnceItCanBe) {
    const TempDir folder;
    SetReadOnly(folder, true);
    // The checks stand after the call and read what was printed inside it, so each result has to
    // be written to stderr to count.
    const std::string seen = AsPlayer(folder, [&] {
        {
            Game game({}, SavingIn(folder.Path()));
            fmt::print(stderr, "said: {}\n", Notice(game));
            // Comes after Notice, as it taps the OK of the notice that is open.
            fmt::print(stderr, "comes back: {}\n", ComesBack(game));
            SetReadOnly(folder, false);
            // ComesBack set 1 while the folder refused writes, so reading 2 later shows that the
            // newest value was saved once writing was possible.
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
    // The refusal is reported by hand, so the full-disk wording appears without a disk being
    // filled.
    Files::NoteRefused(file, ENOSPC);
    EXPECT_THAT(Notice(game), HasSubstr("no space left on device.\n" + file.parent_path().string() +
                                        "\nYou can play on. Free some room on that disk, and the game saves again."));
    game.Tap("SaveNoticeUI/Card/Ok");
    // A different kind of trouble for the same file: the first notice said saving would resume,
    // which no longer holds, so a second one is due.
    Files::NoteLeftAlone(file);
    EXPECT_THAT(Notice(game),
                HasSubstr("another program changed the save after this game read it.\n" + file.parent_path().string() +
                          "\nYou can play on, but this game no longer writes to that save. Start the game again to "
                          "play on from it."));
    TestApp::KeepPicture("save-notice-giving-up");
    EXPECT_FALSE(ComesBack(game));
    // Another file and another reason, yet nothing more is told after the notice of giving up.
    Files::NoteRefused(game.SaveDir() / "other.config", EACCES);
    EXPECT_EQ(Notice(game), "");
}

}  // namespace
}  // namespace yard
