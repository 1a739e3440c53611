/*
 * Checks how a billiards run is kept on disk and how play changes it. Tests of loading write a
 * save as JSON text, let `BilliardsCaster::Prepare` read it, and compare the fields, the files
 * left in the folder and the warnings. The loaded record is shared through `GameDataMgr`, so a
 * text written after the first load is seen only once `billiardsCaster.reset()` has dropped that
 * record. The read-only tests run a whole game in a temporary folder instead, and judge it by its
 * output and by what is left on disk. Later tests call `UpdateData` directly to move score, shots,
 * stage and level.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardsCaster.h"
#include "support/AsPlayer.h"
#include "support/Game.h"

namespace yard {
namespace {

// `app` is a member, so it is already built when the constructor body calls `Init`, and it
// outlives the body of each test.
struct BilliardsRecord : testing::Test {
    BilliardsRecord() { GameDataMgr::instance().Init(); }

    // Hands out the one shared record, loading it if none is held. A test must therefore write its
    // file before the first call, or reset the held record afterwards.
    static BilliardsCaster& Caster() { return BilliardsCaster::Prepare(); }
    static nlohmann::json File() { return nlohmann::json::parse(Files::Read(BilliardsCaster::FilePath()).value()); }
    // `ASSERT_TRUE` needs a function that returns void. When it fails, it ends this helper and
    // marks the test as failed, but the caller runs on.
    static void WriteFile(std::string_view text) { ASSERT_TRUE(Files::Write(BilliardsCaster::FilePath(), text)); }

    TestApp app;
};

constexpr std::string_view kRunAtScore90 = R"({"_curBarrier":3,"_curLv":4,"_curScore":90,"_curShootCount":7})";

/// Starts billiards on `file` in a folder that cannot be written, lets another program write `outside` (unless empty)
/// once the folder can be written, and quits. Answers the warnings.
std::string PlayAReadOnlyStart(const TempDir& folder, const std::string& outside,
                               std::string_view onDisk = kRunAtScore90) {
    const std::filesystem::path file = folder.Path() / BilliardsCaster::kFileName;
    // The file has to be in place before the folder is locked, since nothing can be written there
    // afterwards.
    Files::Write(file, onDisk);
    SetReadOnly(folder, true);
    return AsPlayer(folder, [&] {
        AppConfig config = TestApp::DefaultConfig();
        config.saveDir = folder.Path();
        Game game({.firstScene = MainGameTypeDefine::e_Billiard}, config);
        game.WaitUntilLoaded();
        // Gives the game time to run while the folder is still locked, so that the warnings about
        // a save that cannot be written or set aside yet have their chance to appear.
        game.Wait(2);
        // Goes to stderr so that the score comes back in the same text as the warnings, where the
        // caller looks for `score=90`.
        fmt::print(stderr, "score={}\n", BilliardsCaster::Prepare().curScore);
        SetReadOnly(folder, false);
        if (!outside.empty()) std::ofstream(file) << outside;
        // The game needs time after the folder is opened: in this stretch it can write its record,
        // or find that the file has changed.
        game.Wait(2);
    });
}

TEST(BilliardsReadOnlyStart, SavesOnceItCanButNeverPutsItsOlderRunOverANewerFile) {
    const std::string newer = R"({"_curBarrier":5,"_curLv":6,"_curScore":300,"_curShootCount":9})";
    // Both rounds start from the same file at score 90. They differ only in whether a run at score
    // 300 is put in its place once the folder opens.
    for (const bool isChangedOutside : {false, true}) {
        const TempDir folder;
        const std::string seen = PlayAReadOnlyStart(folder, isChangedOutside ? newer : "");
        EXPECT_THAT(seen, testing::HasSubstr("score=90\n"));
        const std::string onDisk = Files::Read(folder.Path() / BilliardsCaster::kFileName).value();
        if (isChangedOutside) {
            EXPECT_THAT(seen, testing::HasSubstr("changed on disk after this game read it"));
            // Compares the whole text, so even a rewrite with the same values in another layout
            // would fail.
            EXPECT_EQ(onDisk, newer);
        } else {
            EXPECT_THAT(seen, testing::Not(testing::HasSubstr("changed on disk")));
            // The starting text has no `_maxScore`, while a record written by the game does. If
            // the file were still the starting one, the lookup would give a JSON null, which is
            // not equal to 0.
            EXPECT_EQ(nlohmann::json::parse(onDisk)["_maxScore"], 0) << "the run was not written";
        }
    }
}

TEST(BilliardsReadOnlyStart, ADamagedFileIsKeptAsideBeforeAnythingIsWrittenInItsPlace) {
    // The two kinds of damage take different ways. Text that is not JSON is moved aside whole;
    // JSON with a value out of its range is copied aside, because the rest of it can still be
    // used.
    const struct {
        std::string_view onDisk;
        std::string_view warning;
    } cases[] = {
        {"{not json", "cannot be moved aside yet"},
        {R"({"_curBarrier":3,"_curLv":4,"_curScore":90,"_curShootCount":-3})", "cannot be copied aside yet"},
    };
    for (const auto& [onDisk, warning] : cases) {
        SCOPED_TRACE(onDisk);
        const TempDir folder;
        const std::string seen = PlayAReadOnlyStart(folder, "", onDisk);
        EXPECT_THAT(seen, testing::HasSubstr(warning));
        const std::string kept = (folder.Path() / BilliardsCaster::kFileName).string() + ".damaged";
        EXPECT_EQ(Files::Read(kept), std::string(onDisk));
        EXPECT_THAT(seen, testing::HasSubstr("it is kept as " + kept));
        const auto written = Files::Read(folder.Path() / BilliardsCaster::kFileName);
        // Neither text holds 20, so this number can only come from a new run saved after the
        // damaged text was set aside. In the second case the -3 shots left no run to go on with.
        EXPECT_EQ(nlohmann::json::parse(written.value())["_curShootCount"], 20);
    }
}

TEST_F(BilliardsRecord, AFirstStartWritesAnEmptyRecordAndBeginsARun) {
    const BilliardsCaster& caster = Caster();
    // Compared as text, so the order of the keys and the `0.0` of the experience count too. The
    // file still has zeros for stage, level and shots while the record in memory already stands at
    // 1, 1 and 20: beginning the run does not by itself change the file.
    EXPECT_EQ(Files::Read(BilliardsCaster::FilePath()).value(),
              R"({"_curBarrier":0,"_curLv":0,"_curExp":0.0,"_curScore":0,"_maxScore":0,"_curShootCount":0,)"
              R"("_lastPlayerlv":0,"_bombCount":0,"_allRoundCount":0,"isFirstShoot":0,"curBarrierShootedCount":0,)"
              R"("totalShootedCount":0,"_ballPosDatas":{"m_listBalls":[]},"_launchBallId":0})");
    EXPECT_EQ(caster.curBarrier, 1);
    EXPECT_EQ(caster.ShootCount(), 20);
    EXPECT_EQ(caster.curLv, 1);
    EXPECT_EQ(caster.curExp, 0);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(BilliardsRecord, ARunInProgressComesBackAndAFinishedOneStartsAgain) {
    WriteFile(R"({"_curBarrier":3,"_curLv":4,"_curExp":2,"_curScore":90,"_maxScore":120,"_curShootCount":7,)"
              R"("_bombCount":2,"_allRoundCount":1,"_ballPosDatas":{"m_listBalls":[{"id":2,"x":1,"y":0.5,"z":2}]}})");
    const BilliardsCaster& caster = Caster();
    EXPECT_EQ(caster.curBarrier, 3);
    EXPECT_EQ(caster.curScore, 90);
    EXPECT_EQ(caster.ShootCount(), 7);
    EXPECT_EQ(caster.ballPosDatas.m_listBalls.size(), 1);
    EXPECT_EQ(caster.curLv, 4);
    EXPECT_EQ(caster.BombCount(), 2);

    // A record with no shots left is never written: it would begin a new run.
    const std::string before = Files::Read(BilliardsCaster::FilePath()).value();
    // Each `Caster()` call answers the same held record, so these changes are still there when
    // `SaveData` runs.
    Caster().curShootCount = 0;
    Caster().curScore = 130;
    EXPECT_FALSE(Caster().SaveData());
    EXPECT_EQ(Files::Read(BilliardsCaster::FilePath()), before);

    // A finished run: the level, the best score and the special balls stay.
    WriteFile(R"({"_curBarrier":3,"_curLv":4,"_curScore":90,"_maxScore":120,"_curShootCount":0,"_allRoundCount":1,)"
              R"("_ballPosDatas":{"m_listBalls":[{"id":2,"x":1,"y":0.5,"z":2}]}})");
    // Without this, `Caster()` would go on answering the record changed above, with its score of
    // 130, and the new file would not be read.
    GameDataMgr::instance().billiardsCaster.reset();
    // `_curShootCount` 0 marks the run as finished. Stage 3 goes back to 1, score 90 to 0 and
    // shots to 20, and the saved ball is dropped, while level 4, best score 120 and the one wild
    // ball are carried over.
    EXPECT_EQ(Caster().curBarrier, 1);
    EXPECT_EQ(Caster().curScore, 0);
    EXPECT_EQ(Caster().ShootCount(), 20);
    EXPECT_TRUE(Caster().ballPosDatas.m_listBalls.empty());
    EXPECT_EQ(Caster().curLv, 4);
    EXPECT_EQ(Caster().maxScore, 120);
    EXPECT_EQ(Caster().AllRoundCount(), 1);

    // A run that ends without the game-over window still counts for the best.
    Caster().curScore = 150;
    // The reset compares the score with the best before clearing it: 150 beats 120, so 150 becomes
    // the best.
    Caster().ResetData();
    EXPECT_EQ(Caster().maxScore, 150);
}

TEST_F(BilliardsRecord, AnUnreadableFileIsMovedAsideAndANewRecordBegins) {
    // Each under its own name: a later damage never replaces an earlier one.
    const struct {
        // Three ways to be unreadable: text that is not JSON, a stage of the wrong type, and JSON
        // whose top level is an array instead of an object.
        std::string_view text;
        std::string_view kept;
    } cases[] = {{"{not json", ".damaged"}, {R"({"_curBarrier":"three"})", ".damaged.2"}, {"[1, 2]", ".damaged.3"}};
    for (const auto& [text, kept] : cases) {
        WriteFile(text);
        GameDataMgr::instance().billiardsCaster.reset();
        EXPECT_EQ(Caster().ShootCount(), 20) << text;
        // The new record is on disk with 0 shots although the run in memory has 20, just as after
        // a first start.
        EXPECT_EQ(File()["_curShootCount"], 0) << text;
    }
    // A second loop, run after all three loads, shows that the later damages left the earlier
    // copies as they were.
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(Files::Read(BilliardsCaster::FilePath().string() + std::string(kept)), std::string(text));
    }
    EXPECT_EQ(app.Logged(LogLevel::Warning, "billiards save cannot be read"), 3);
    EXPECT_EQ(app.Errors(), "");
}

// One row of the table below: a save with one bad value, and what has to come of it.
struct OutOfRange {
    std::string_view text;
    /// In the warning.
    std::string_view warning;
    // Loads the record through `Prepare` and answers the field in question. An int serves all the
    // rows, so the experience is cast and the list of balls is answered by its size.
    std::function<int()> read;
    // What `read` must answer once the bad value has been replaced.
    int sound;
};

int ReadLastLevel() {
    return BilliardsCaster::Prepare().lastPlayerlv;
}

TEST_F(BilliardsRecord, AValueOutOfItsRangeReadsAsTheNearestSoundOneAndTheFileIsKeptAside) {
    const std::string kept = BilliardsCaster::FilePath().string() + ".damaged";
    // The last run's level is held between 0 and the current level, so 9 beside a level of 4 reads
    // as 4. Where the current level is itself too high, it is brought down to 9999 first, and the
    // last one ends there as well. Shots of -3 are checked through the score: no run is left to go
    // on with, so its 40 points read as 0.
    const OutOfRange cases[] = {
        {R"({"_curBarrier":0,"_curLv":3,"_curScore":40,"_curShootCount":6})", "a stage of 0",
         [] { return Caster().curBarrier; }, 1},
        {R"({"_curBarrier":2,"_curLv":-1,"_curScore":40,"_curShootCount":6})", "a level of -1",
         [] { return Caster().curLv; }, 1},
        // The game over pays for the levels won since the last run.
        {R"({"_curLv":4,"_lastPlayerlv":-100000})", "level of -100000", ReadLastLevel, 0},
        {R"({"_curLv":4,"_lastPlayerlv":9})", "level of 9", ReadLastLevel, 4},
        {R"({"_curLv":2000000000,"_lastPlayerlv":3})", "a level of 2000000000; it reads as 9999",
         [] { return Caster().curLv; }, PlayerLevel::kHighest},
        {R"({"_curLv":2000000000,"_lastPlayerlv":2000000000})", "last run's level of 2000000000; it reads as 9999",
         ReadLastLevel, PlayerLevel::kHighest},
        {R"({"_curBarrier":2,"_curScore":-5,"_curShootCount":6})", "a score of -5", [] { return Caster().curScore; },
         0},
        {R"({"_maxScore":-7})", "a best score of -7", [] { return Caster().maxScore; }, 0},
        {R"({"_curBarrier":2,"_curScore":40,"_curShootCount":-3})", "shots left of -3",
         [] { return Caster().curScore; }, 0},
        {R"({"_bombCount":-2})", "bomb balls of -2", [] { return Caster().BombCount(); }, 0},
        {R"({"_allRoundCount":-1})", "wild balls of -1", [] { return Caster().AllRoundCount(); }, 0},
        {R"({"_curExp":-3.5})", "an experience of -3.5", [] { return static_cast<int>(Caster().curExp); }, 0},
        {R"({"_curBarrier":1,"_curShootCount":6,"_launchBallId":999})", "launcher that makes no sense: id 999",
         [] { return Caster().launchBallId; }, 0},
        {R"({"_curBarrier":1,"_curShootCount":6,"_launchBallId":10002})", "launcher that makes no sense: id 10002",
         [] { return Caster().launchBallId; }, 0},
        {R"({"_curBarrier":1,"_curShootCount":6,"_launchBallId":5})", "launcher that makes no sense: id 5",
         [] { return Caster().launchBallId; }, 0},
        {R"({"_curBarrier":1,"_curShootCount":6,"_ballPosDatas":{"m_listBalls":[{"id":999,"x":1,"y":0.5,"z":2}]}})",
         "makes no sense: id 999", [] { return static_cast<int>(Caster().ballPosDatas.m_listBalls.size()); }, 0},
    };
    for (const auto& [text, warning, read, sound] : cases) {
        // Frees the plain `.damaged` name for each row. With the previous copy still there, this
        // one would be kept under a numbered name and the check of `kept` would read the wrong
        // text.
        std::filesystem::remove(kept);
        WriteFile(text);
        // Counted before the load because rows can share words. The last row's "makes no sense: id
        // 999" is also part of the launcher's warning for id 999, so the total alone would not
        // show that this row warned.
        const int warnings = app.Logged(LogLevel::Warning, warning);
        GameDataMgr::instance().billiardsCaster.reset();
        // This call does the loading, so the checks of the warning and of the copy have to come
        // after it.
        EXPECT_EQ(read(), sound) << text;
        EXPECT_EQ(app.Logged(LogLevel::Warning, warning), warnings + 1) << text;
        EXPECT_EQ(Files::Read(kept), std::string(text));
    }

    // A later damage is kept beside the earlier copy, and the same damage read again is not copied twice.
    std::filesystem::remove(kept);
    // Row 0 makes `.damaged` and row 1 makes `.damaged.2`. Row 1 again finds its own text in
    // `.damaged.2`, so no `.damaged.3` appears.
    for (const std::string_view text : {cases[0].text, cases[1].text, cases[1].text}) {
        WriteFile(text);
        GameDataMgr::instance().billiardsCaster.reset();
        Caster();
    }
    EXPECT_EQ(Files::Read(kept), std::string(cases[0].text));
    EXPECT_EQ(Files::Read(kept + ".2"), std::string(cases[1].text));
    EXPECT_FALSE(std::filesystem::exists(kept + ".3"));
    // Two warnings for one copy: the repeated damage is still reported, and the report names the
    // copy that is already there.
    EXPECT_EQ(app.Logged(LogLevel::Warning, "out of its range; it is kept as " + kept + ".2"), 2);

    // Sound values, the ball on the launcher among them, are read as they stand.
    for (const std::string& copy : {kept, kept + ".2"}) std::filesystem::remove(copy);
    WriteFile(R"({"_curBarrier":2,"_curLv":4,"_lastPlayerlv":3,"_curExp":2,"_curScore":40,"_maxScore":90,)"
              R"("_curShootCount":6,"_bombCount":1,"_launchBallId":10002})");
    GameDataMgr::instance().billiardsCaster.reset();
    EXPECT_EQ(Caster().lastPlayerlv, 3);
    // The same id 10002 read as 0 in the table, in a record at stage 1 with no `_bombCount`. Here
    // it stands, at stage 2 with one bomb ball.
    EXPECT_EQ(Caster().launchBallId, 10002);
    EXPECT_FALSE(std::filesystem::exists(kept));

    // A fresh file's level 0 is no damage.
    for (const std::string& copy : {kept, kept + ".2"}) std::filesystem::remove(copy);
    std::filesystem::remove(BilliardsCaster::FilePath());
    // With the file gone as well, the next call is a first start again.
    GameDataMgr::instance().billiardsCaster.reset();
    EXPECT_EQ(Caster().curLv, 1);
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(BilliardsRecord, ASavedBallThatMakesNoSenseIsSkipped) {
    WriteFile(R"({"_curShootCount":5,"_ballPosDatas":{"m_listBalls":[)"
              R"({"id":2,"x":1,"y":0.5,"z":2},{"id":999,"x":1,"y":0.5,"z":2},{"id":0,"x":0,"y":0,"z":0},)"
              R"({"id":10001,"x":-1,"y":0.5,"z":0}]}})");
    const auto& balls = Caster().ballPosDatas.m_listBalls;
    // Asserted, not expected, because the lines below index both entries. Of the four saved balls,
    // 999 and 0 are dropped, and 2 and 10001 keep their order.
    ASSERT_EQ(balls.size(), 2);
    EXPECT_EQ(balls[0].id, 2);
    EXPECT_EQ(balls[1].id, 10001);
}

TEST_F(BilliardsRecord, AMergeScoresGivesAShotBackAndMovesTheStageOnAtItsTarget) {
    BilliardsCaster& caster = Caster();
    const BilliardsConfig& stage = *caster.CurStageRow();
    // The score grows by the first two arguments multiplied: were the target 6, this would be 4
    // times 2, or 8 points. The shots go from 20 to 21, and the stage holds at 1 until the second
    // call.
    caster.UpdateData(stage.unlock_ball_id - 2, 2, false);
    EXPECT_EQ(caster.curScore, 2 * (stage.unlock_ball_id - 2));
    EXPECT_EQ(caster.ShootCount(), 21);
    EXPECT_EQ(caster.curBarrier, 1);
    caster.UpdateData(stage.unlock_ball_id - 1, 1, true);
    EXPECT_EQ(caster.curBarrier, 2);
}

TEST_F(BilliardsRecord, TheLevelRisesWhenTheExperiencePassesItsRow) {
    BilliardsCaster& caster = Caster();
    const int exp = caster.GetCurLvConfig()->exp;
    // Each call below adds 1. With a row of 10, the experience goes from 9 to 10, which is not
    // enough, and then to 11. That passes the row, and taking its 10 off leaves 1.
    caster.curExp = static_cast<float>(exp - 1);
    caster.UpdateData(1, 1, false);
    EXPECT_EQ(caster.curLv, 1) << "equal is not yet greater";
    caster.UpdateData(1, 1, false);
    EXPECT_EQ(caster.curLv, 2);
    EXPECT_EQ(caster.curExp, 1);
}

TEST_F(BilliardsRecord, AtTheHighestLevelAPassedRowIsSpentAndTheLevelStaysWhereTheNextStartReadsItAsSound) {
    BilliardsCaster& caster = Caster();
    caster.curLv = PlayerLevel::kHighest;
    caster.curExp = 1000;
    // The 1 gained on top of 1000 passes the last row. Its cost is taken off as at other levels,
    // leaving 1, but the level has nowhere to go.
    caster.UpdateData(1, 1, false);
    EXPECT_EQ(caster.curLv, PlayerLevel::kHighest);
    EXPECT_EQ(caster.curExp, 1);
    ASSERT_TRUE(caster.SaveData());
    // Forces a read from disk, to show that the highest level lies inside the accepted range and
    // brings no warning.
    GameDataMgr::instance().billiardsCaster.reset();
    EXPECT_EQ(Caster().curLv, PlayerLevel::kHighest);
    EXPECT_EQ(app.Logged(LogLevel::Warning, "out of its range"), 0);
}

TEST_F(BilliardsRecord, AfterTheLastStageAndLevelTheirLastRowsRepeat) {
    BilliardsCaster& caster = Caster();
    const int stages = BilliardsConfigManager::instance().Count();
    const int levels = BilliardsplayerlevelConfigManager::instance().Count();
    // Guards against a table that loaded empty or short, for which the checks below would say
    // little.
    ASSERT_GE(stages, 20);
    caster.curBarrier = stages + 5;
    caster.curLv = levels + 5;
    // An id equal to the row count is the last row, as the ids count up from 1. Stage and level
    // may run past their tables, and the lookup stops at the end.
    EXPECT_EQ(caster.CurStageRow()->id, stages);
    EXPECT_EQ(caster.GetCurLvConfig()->id, levels);
}

}  // namespace
}  // namespace yard
