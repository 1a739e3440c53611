/*
 * Starts the whole game at a building site whose progress, worker levels and model a SiteSetup
 * decides. The constructor points the file system at the save folder with the shipped assets as
 * fallback, reloads the tables, and then fills in and saves the building record, all before the
 * first frame. Tests may add further files with Override and then call WaitUntilEntered, after
 * which World and Standing show the running site.
 */
#include "support/BuildingGame.h"

#include "building/BuildingManager.h"
#include "building/data/BuildingDB.h"
#include "building/data/ModelFileWriter.h"
#include "building/save/BuildingGuideManager.h"
#include "core/access/InstanceGetter.h"
#include "core/io/CFileSystem.h"
#include "engine/system/Files.h"
#include "engine/system/Time.h"
#include "gamedata/tables/CDataManager.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "shell/app/GameMgr.h"

namespace yard {
namespace {

/// Of the pile's bricks, layer by layer.
std::string BlockModel(int elementCount) {
    constexpr int side = BuildingGame::kBlockSide;
    constexpr float half = side * BuildingGame::kBrickSize / 2;
    std::vector<BuildingElem> elements;
    for (int i = 0; i < elementCount; ++i) {
        // Fills x first, then z, then y, so the block grows in full layers of 400 bricks. Brick
        // 421 gets the cell (1, 1, 1) and, with half = 2, the position (-1.7, 0.3, -1.7): the
        // block is centred on x and z and stands on y 0.
        const Vec3 cell(i % side, i / (side * side), i / side % side);
        elements.push_back({.position = (cell + 0.5f) * BuildingGame::kBrickSize - Vec3(half, 0, half)});
    }
    const auto* pile = BuildingDB::instance().GetBuildingData(BuildingDefine::brikePile);
    const std::string brick = std::filesystem::path(pile->prefabPaths.front()).filename();
    return WriteModelFile({brick}, elements, {-half, half, half, -half});
}

AppConfig ConfigFor(IVec2 screen) {
    AppConfig config = TestApp::DefaultConfig();
    config.screenSize = screen;
    return config;
}

}  // namespace

BuildingGame::BuildingGame(const SiteSetup& setup)
    : Game({.firstScene = MainGameTypeDefine::e_Home}, ConfigFor(setup.screen)) {
    CFileSystem::BaseDir() = SaveDir();
    CFileSystem::BackupBaseDir() = Files::AssetDir();
    CDataManager::ReladAll();
    GameValueGetter::BUILDING_GAME_SPEED() = setup.gameSpeed;
    // Written before the record below asks for the model, because a negative progress is counted
    // back from that model's total.
    if (setup.blockOf > 0) Override(FileStem(setup.building) + ".bin", BlockModel(setup.blockOf));

    BuildingSaveData& record = BuildingRecord();
    // Each building before the current one counts as finished, so a setup for building 3 marks 1
    // and 2.
    for (int id = 1; id < setup.building; ++id) record.finishedBuildingIDs.Add(id);
    record.currentBuildingID = setup.building;
    record.currentBuildingProgress = setup.progress;
    if (setup.progress < 0) {
        // Progress is negative here, so adding the total leaves that many bricks to go: -5 on a
        // block of 400 gives 395.
        record.currentBuildingProgress += BuildingDB::instance().GetModelOfBuilding(setup.building)->totalElem();
    }
    record.workerCntLv = setup.workerCntLv;
    record.workerAttrLv = setup.workerAttrLv;
    using enum BuildingGuideDefine;
    for (const auto step : {screen_speedup, playerlvUp, worker_cnt_lvUp, play_start}) {
        if (setup.knowsTheGuide) record.finishedGuide.Add(static_cast<int>(step));
    }
    BuildingSaveDataGetter::instance().Save();
}

void BuildingGame::WaitUntilEntered() {
    WaitUntilLoaded();
    // Loading ends before the logic world is ready, so it gets one more second, and the game's
    // logged errors go into the exception.
    if (!WaitUntil([] { return World().levelReady(); }, 1)) throw std::runtime_error("not entered: " + Errors());
}

void BuildingGame::LeaveAndReturn(double secondsAway) {
    BuildingManager::instance().Exit();
    // The clock jumps between leaving and returning, so the game sees the time as spent away from
    // the site, not as one long frame in it.
    Clock::Skip(secondsAway);
    GameMgr::instance().OpenBuilding(MainGameTypeDefine::e_Ball2048);
    WaitUntilEntered();
}

void BuildingGame::Override(const std::string& relativePath, std::string_view content) const {
    std::filesystem::create_directories((SaveDir() / relativePath).parent_path());
    Files::Write(SaveDir() / relativePath, content);
}

BuildingLogicWorld& BuildingGame::World() {
    return *InstanceGetter<BuildingLogicWorld>::instance();
}

std::string BuildingGame::FileStem(int building) {
    return fmt::format("{}/{}", BuildingDefine::configRelativeDir,
                       BuildingConfigManager::instance().Require(building).building);
}

std::string BuildingGame::ShippedFile(const std::string& relativePath) {
    // Throws when there is no such shipped file, so a wrong path fails at once instead of giving
    // empty text.
    return Files::Read(Files::AssetDir() / relativePath).value();
}

const std::vector<SceneObject*>& BuildingGame::Standing(int building) {
    const auto& roots = RootObjects();
    const std::string& name = BuildingConfigManager::instance().Require(building).building;
    // From the newest, since the scene's own root may have the same name.
    const auto root =
        std::find_if(roots.rbegin(), roots.rend(), [&](const auto* each) { return each->Name() == name; });
    if (root == roots.rend()) throw std::runtime_error("no building stands in the scene");
    return (*root)->Children();
}

}  // namespace yard
