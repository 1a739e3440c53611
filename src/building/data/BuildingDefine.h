// The building world's fixed ids and the paths of its content.
#pragma once

#include <string_view>

#include "core/resources/AudioAssetMgr.h"
#include "engine/scene/Layer.h"

namespace yard::BuildingDefine {

inline constexpr std::string_view DEFAULT_BGM = AudioAssetMgr::kBuildingMusicPath;
inline constexpr std::string_view CAMERA = "Building/camera/BuildingCamera";
inline constexpr std::string_view configRelativeDir = "building_datas";
/// The model whose elements are the slots of the pile, and of a truck's load.
inline constexpr std::string_view brikePile = "Brick_pile";
/// The joint of a worker that carries the bricks.
inline constexpr std::string_view BRIKE_MOUNT = "joint2";
inline constexpr int NPC_LAYER = Layer::kDefault;
inline constexpr int UI_LAYER = Layer::kUI;

// Rows of the npc table.
inline constexpr int TRUCK_TID = 3;
inline constexpr int BUS_TID = 4;

// Rows of the npcbuff table.
inline constexpr int workerSpeedBuffID = 1;
inline constexpr int workerSpeedShortBuffID = 2;
inline constexpr int workerClickScreenBuffID = 3;

inline constexpr std::string_view dropBrikeGfx = "building/gfx/worker_box_drop_01";
inline constexpr std::string_view dropBrikeSmokeGfx = "building/gfx/worker_box_smoke_01";
inline constexpr std::string_view supermanTrail = "building/gfx/superman_fly_trails_01";
inline constexpr std::string_view workerTrail = "building/gfx/worker_fly_trails_01";
inline constexpr std::string_view workerStepGfx = "building/gfx/worker_step_effect";
inline constexpr std::string_view celebrateGfx1 = "building/gfx/win_effect_01";
inline constexpr std::string_view celebrateGfx2 = "building/gfx/win_effect_02";
inline constexpr std::string_view earningLevelUpGfx = "building/gfx/win_gold_effect_01";
inline constexpr std::string_view goldHud = "building/ui/prefab/earninggoldhud";

}  // namespace yard::BuildingDefine
