/*
 * Checks the reading of a building's model and script files, from single fields up to a game that
 * runs on damaged ones. The parser tests start from one good text, kHandMadeModel or kScript, and
 * change one thing at a time, so a refusal points to that change. The game tests put their content
 * in place of a shipped file through Override before the scene loads; a bad file must then end in
 * a logged error or a playable level, not in an exception.
 */
#include "building/data/BuildingDB.h"
#include "building/data/ModelFileWriter.h"
#include "core/io/Json.h"
#include "support/BuildingGame.h"

namespace yard {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

/// Byte by byte, so that a mistake shared by the reader and the writer shows.
const std::string kHandMadeModel =
    "\2\0\0\0"
    "\3red"
    "\4blue"
    "\2\0\0\0"
    "\1\0"
    "\0\0\x80\x3f"
    "\0\0\0\x40"
    "\0\0\x40\xc0"
    "\1"
    "\0\0"
    "\xa0\x55"
    "\0\xbc"
    "\0\0"
    "\0\0\0\0"
    "\0\0\0\x3f"
    "\0\0\0\0"
    "\2"
    "\2\0\0\0"
    "\1\0"
    "\0\0\0\x40"
    "\1\0"
    "\0\0\0\x3f"
    "\x09-1,x,1,-2"
    "ignored"s;

// Numbers appear both bare and as text, as in the tids 5 and "6", because both must be read. The
// brick pile's position has only two parts on purpose, and the odd spellings of some keys are
// those the parser looks up.
const char* const kScript = R"({
    "BuildInfo": {"dir": "90", "pos": "1,2,3"}, "BrickpileInfo": {"dir": 45, "pos": "1,2"},
    "WorkerInfo": {"assembly": "0,0,4", "birckPath": ["1,0,4", "2,0,4"], "patrol": []},
    "BusInfo": {"comePath": ["9,0,0"], "leavePath": []}, "TruckInfo": {"comePath": ["8,0,0"], "leavePath": []},
    "SuperManInfo": {"comePath": [], "leavePath": [], "angle": 0},
    "AdSuperManInfo": {"comePath": ["0,9,0"], "leavePath": [], "angle": 30}, "CameraPos": "0,0,0",
    "CameraInfo": [{"y": 1, "offset": "0,1,0", "euler": "0,0,0"}, {"y": 3, "offset": "0,3,0", "euler": "0,0,0"}],
    "Ciziten": [{"tids": [5, "6"], "delay": 1, "delta": 2, "patrol": ["0,0,9"]}]})";

// Overwrites in place and keeps the length, so the offsets of all other fields stay valid.
std::string Patched(std::string file, std::size_t at, const std::string& bytes) {
    return file.replace(at, bytes.size(), bytes);
}

TEST(ModelFile, ReadsEveryField) {
    const auto model = BuildingData::Parse(kHandMadeModel);
    EXPECT_THAT(model.prefabPaths, ElementsAre("building/model/building_res/red", "building/model/building_res/blue"));
    ASSERT_EQ(model.totalElem(), 2);
    EXPECT_EQ(model.elemList[0].prefabIdx, 1);
    EXPECT_EQ(model.elemList[0].position, Vec3(1, 2, -3));
    EXPECT_EQ(model.elemList[0].rotation, Vec3(0, 90, -1));
    EXPECT_EQ(model.elemList[0].scale, 1);
    EXPECT_EQ(model.elemList[1].rotation, Vec3(0));
    EXPECT_EQ(model.elemList[1].scale, 0.5f);
    // The bounds are stored as text, and the part "x", which is no number, reads as 0.
    EXPECT_EQ(model.bounds, Vec4(-1, 0, 1, -2));
    // Two elements have the indices 0 and 1, so 2 is the first one beyond the end.
    EXPECT_EQ(BuildingDataUtil::GetBuildingElem(model, 2), nullptr);
}

TEST(ModelFile, ReadsWhatTheWriterWrote) {
    // 300 is more than a single byte can count, so the length of this name needs the longer form
    // in both writer and reader.
    const std::string longName(300, 'n');
    const auto model =
        BuildingData::Parse(WriteModelFile({"a", longName}, {{}, {1, {1, 2, 3}, {0, 45, 0}, 2}}, {-1, 2, 3, -4.5f}));
    EXPECT_THAT(model.prefabPaths.at(1), testing::EndsWith("/" + longName));
    EXPECT_EQ(model.elemList.at(1).rotation, Vec3(0, 45, 0));
    EXPECT_EQ(model.elemList.at(1).scale, 2);
    EXPECT_EQ(model.bounds, Vec4(-1, 2, 3, -4.5f));
}

TEST(ModelFile, RefusesWhatIsMalformed) {
    TestApp app;
    // Each pair is an offset into kHandMadeModel and the bytes written there, so a change to the
    // model's layout moves these offsets. Texts with a zero byte need the s suffix, or they would
    // end at that byte.
    const std::pair<std::size_t, std::string> damages[] = {
        {0, "\xff\xff\xff\xff"},      // a negative template count
        {4, "\xff\xff\xff\xff\xff"},  // a length without end
        {13, "\xff\xff\xff\x7f"},     // more elements than bytes
        {17, "\2"},                   // a template beyond the list
        {19, "\0\0\xc0\x7f"s},        // a position that is not a number
        {53, "\0\0\0\x10"s},          // more scales than bytes
        {57, "\2"},                   // a scale for an element beyond the list
    };
    for (const auto& [at, bytes] : damages)
        EXPECT_ANY_THROW(BuildingData::Parse(Patched(kHandMadeModel, at, bytes))) << at;
    // Tries each shorter file, from an empty one to one that lacks just the last byte of the
    // bounds. Cuts within the trailing text are left out, since nothing needed is missing there.
    for (std::size_t size = 0; size < kHandMadeModel.find("ignored"); ++size) {
        EXPECT_ANY_THROW(BuildingData::Parse(kHandMadeModel.substr(0, size))) << size;
    }
}

TEST(ScriptFile, ReadsNumbersFromTextsAndPicksCameraBands) {
    const auto script = BuildingScriptData::Parse(kScript);
    EXPECT_EQ(script.buildDirY, 90);
    EXPECT_EQ(script.buildPos, Vec3(1, 2, 3));
    EXPECT_EQ(script.brikePos, Vec3(0));
    EXPECT_THAT(script.getBrikePath, ElementsAre(Vec3(1, 0, 4), Vec3(2, 0, 4)));
    EXPECT_THAT(script.citizenDatas.at(0).tid, ElementsAre(5, 6));
    EXPECT_EQ(script.citizenDatas.at(0).ai, "");
    // A height takes the highest band that starts at or below it, so 2.9 still gets band 1 and 3
    // gets band 3. Below the first band, as at 0, the first one serves.
    for (const auto& [height, band] : {std::pair{0.f, 1}, {2.9f, 1}, {3.f, 3}, {99.f, 3}}) {
        EXPECT_EQ(script.CameraBand(height).y, band) << height;
    }
}

TEST(ScriptFile, NeedsEveryKeyButTheCitizensAndAStartForEveryoneWhoComes) {
    const Json whole = ParseJson(kScript);
    for (const auto& member : whole.items()) {
        Json lacking = whole;
        lacking.erase(member.key());
        if (member.key() == "Ciziten") {
            EXPECT_TRUE(BuildingScriptData::Parse(lacking.dump()).citizenDatas.empty());
        } else {
            EXPECT_ANY_THROW(BuildingScriptData::Parse(lacking.dump())) << member.key();
        }
    }
    // These lists must not be empty. The script itself has empty leavePath lists and an empty
    // comePath for SuperManInfo, and it loads, so the demand is not made of every path.
    for (const char* list :
         {"/CameraInfo", "/Ciziten/0/patrol", "/TruckInfo/comePath", "/BusInfo/comePath", "/AdSuperManInfo/comePath"}) {
        Json emptied = whole;
        emptied[Json::json_pointer(list)].clear();
        EXPECT_ANY_THROW(BuildingScriptData::Parse(emptied.dump())) << list;
    }
}

TEST(BuildingFiles, ARefusedFileLeavesAnEmptySceneAndIsTriedAgain) {
    for (const auto& [extension, message] : {std::pair{".bin", "building data"}, {".json", "building script data"}}) {
        BuildingGame game;
        const std::string file = game.FileStem(1) + extension;
        // A lone brace is neither a whole JSON text nor a whole model, so the same content spoils
        // both kinds of file.
        game.Override(file, "{");
        game.WaitUntilLoaded();
        game.Wait(1);
        EXPECT_FALSE(game.World().levelReady());
        EXPECT_GE(game.Logged(LogLevel::Error, message), 1);
        EXPECT_EQ(game.Logged(LogLevel::Exception), 0) << game.Errors();

        // With the good file back in place, leaving and returning must load it, which shows that
        // the refusal was not remembered.
        game.Override(file, game.ShippedFile(file));
        EXPECT_NO_THROW(game.LeaveAndReturn(0));
    }
}

/// Whatever loads is played. Meant above all for the sanitizer build.
void PlayMutatedFiles(int rounds) {
    int entered = 0;
    for (int round = 0; round < rounds; ++round) {
        BuildingGame game({.workerCntLv = 4, .gameSpeed = 20});
        // The round is the seed, so a failing round named in the message can be repeated with the
        // same damage.
        RandomSource dice(round);
        // Rounds take turns: 0 damages the script, 1 the building's model, 2 the brick pile, and 3
        // starts over.
        const bool isScript = round % 3 == 0;
        const std::string file = isScript         ? game.FileStem(1) + ".json"
                                 : round % 3 == 1 ? game.FileStem(1) + ".bin"
                                                  : "building_datas/Brick_pile.bin";
        std::string content = game.ShippedFile(file);
        for (int left = dice.Int(1, 8); left > 0; --left) {
            char& byte = content[dice.Int(0, static_cast<int>(content.size()))];
            // Binary files may get any byte. In a script only digits are replaced, by characters
            // that occur in numbers and coordinates, so quotes and brackets stay whole and more of
            // the files get past the JSON parser.
            if (!isScript) byte = static_cast<char>(dice.Int(0, 256));
            if (isScript && std::isdigit(byte)) byte = "0123456789e-,"[dice.Int(0, 13)];
        }
        game.Override(file, content);
        game.WaitUntilLoaded();
        game.Frames(2);
        game.Raise(GlobalEvents::e_CallSuperMan);
        game.Wait(4);
        entered += game.World().levelReady();
        EXPECT_EQ(game.Logged(LogLevel::Exception), 0) << "round " << round << ": " << game.Errors();
    }
    // Had no round entered its level, the loop would have tested refusals alone.
    EXPECT_GT(entered, 0);
}

TEST(BuildingFiles, MutatedFilesCrashNothing) {
    PlayMutatedFiles(9);
}

// GoogleTest skips names that begin with DISABLED_ unless it is told to run disabled tests too, so
// this long run has to be asked for.
TEST(DISABLED_BuildingSoak, MutatedFilesCrashNothing) {
    PlayMutatedFiles(300);
}

}  // namespace
}  // namespace yard
