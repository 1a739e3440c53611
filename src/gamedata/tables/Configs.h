// The rows of the configuration tables, one field for each column, and each table's manager.
#pragma once

#include <string>
#include <vector>

#include "engine/system/Math.h"
#include "gamedata/tables/ConfigManager.h"

namespace yard {

/// The ball game's balls.
struct BallConfig {
    int id = 0;
    std::string material;
    int type = 0;  // 1: a number ball; anything else: a special one
    int effColorR = 0;
    int effColorG = 0;
    int effColorB = 0;
};
using BallConfigManager = ConfigManager<BallConfig>;

/// The ball game's stages.
struct BallunlockConfig {
    int id = 0;
    int unlock_ball_id = 0;     // the stage's target
    int plane_merge_count = 0;  // merges before a plane is offered
};
using BallunlockConfigManager = ConfigManager<BallunlockConfig>;

struct BuildingConfig {
    int id = 0;
    std::string icon;
    std::string title;
    std::string scene;
    std::string building;  // name of the model and script files
    std::string bgm;
    int supermanID = 0;
    int adSupermanID = 0;  // the character that a video calls
    int busID = 0;         // 0 or less: the default bus
};
using BuildingConfigManager = ConfigManager<BuildingConfig>;

struct BuildingworldConfig {
    int id = 0;
    std::string icon;
    int title_color = 0;
    std::string title;
    std::vector<int> builds;  // building ids in display order
    bool locked = false;
};
using BuildingworldConfigManager = ConfigManager<BuildingworldConfig>;

struct Gold_earninglvConfig {
    int id = 0;
    int gold = 0;  // cost of the next level
    int goldGain = 0;
};
using Gold_earninglvConfigManager = ConfigManager<Gold_earninglvConfig>;

/// The hexagon game's pieces, by level.
struct HexballConfig {
    int id = 0;
    std::string material;
    int type = 0;
    std::string effColorHex;
    std::string ColorHex;
};
using HexballConfigManager = ConfigManager<HexballConfig>;

/// The hexagon game's stages.
struct HexballunlockConfig {
    int id = 0;
    int unlock_ball_id = 0;  // the level that completes the stage
    int plane_merge_count = 0;
};
using HexballunlockConfigManager = ConfigManager<HexballunlockConfig>;

struct HexlevelConfig {
    int id = 0;
    int exp = 0;  // experience that ends the level
};
using HexlevelConfigManager = ConfigManager<HexlevelConfig>;

/// The levels that each hexagon stage deals.
struct HexballspawnballrangeConfig {
    int id = 0;
    int stagei_id = 0;
    int first_ball_min_id = 0;
    int second_ball_min_id = 0;
    int max_ball_id = 0;
};
using HexballspawnballrangeConfigManager = ConfigManager<HexballspawnballrangeConfig>;

struct ItemConfig {
    int id = 0;
    int itemType = 0;
    std::string itemName;
    std::string itemDes;
    std::string icon;
    std::string atlas;
};
using ItemConfigManager = ConfigManager<ItemConfig>;

struct LanguageConfig {
    int id = 0;
    std::string EN;
    std::string ZH;
};
using LanguageConfigManager = ConfigManager<LanguageConfig>;

/// The ball game's player levels.
struct LevelConfig {
    int id = 0;
    int exp = 0;  // experience that ends the level
};
using LevelConfigManager = ConfigManager<LevelConfig>;

/// The offer after the day's n-th plain level-up claim.
struct LvuptriggerConfig {
    int id = 0;
    int triggerEventType = 0;  // 1 novice gift, 2 subscription, 3 remove ads, 4 interstitial, 5 nothing
};
using LvuptriggerConfigManager = ConfigManager<LvuptriggerConfig>;

struct NpcConfig {
    int id = 0;
    std::string prefab;
    std::string ai;
    int npc_type = 0;  // 1: animation events are on
    float angle_speed = 0;
    float speed = 0;
    float flyspeed = 0;
    float cube_carry = 0;  // bricks a trip
    Vec3 offset{0};        // where a superman sends bricks from
};
using NpcConfigManager = ConfigManager<NpcConfig>;

struct NpcbuffConfig {
    int id = 0;
    std::string gfx;
    std::string audio;
    std::string icon;
    std::string mat;
    int max_stacks = 0;
    float duration = 0;
    std::vector<int> attr;
    std::vector<int> addrModiType;  // parallel to attr
    std::vector<float> attrParam;   // change per stack, parallel to attr
};
using NpcbuffConfigManager = ConfigManager<NpcbuffConfig>;

struct PaymentConfig {
    int id = 0;
    std::string productId;
    std::string productIdIos;
    int productType = 0;
    float productPrice = 0;
    std::vector<int> item;  // item id, count, item id, count...
};
using PaymentConfigManager = ConfigManager<PaymentConfig>;

/// The building world's player levels.
struct PlayerlvConfig {
    int id = 0;
    int exp = 0;
    int gold = 0;
    bool interval = false;  // an interstitial may follow the level-up
};
using PlayerlvConfigManager = ConfigManager<PlayerlvConfig>;

struct SkinConfig {
    int id = 0;
    int gameType = 0;  // 1: ball game; 2: hexagon game
    std::string icon;
    std::string bgIcon;
    std::string anim;
    std::string chessPath;
    std::string bgPath;
    int price = 0;           // in diamonds
    std::string extrasInfo;  // hexagon skins: the colour of the cells
};
using SkinConfigManager = ConfigManager<SkinConfig>;

struct SpawnballdifficultylevelConfig {
    int id = 0;
    int ball_count = 0;  // merges of ball_id that end the level
    int ball_id = 0;
};
using SpawnballdifficultylevelConfigManager = ConfigManager<SpawnballdifficultylevelConfig>;

struct SpawnballweightConfig {
    int id = 0;
    int difficult_level = 0;
    int mix_ball_count = 0;  // the lowest ball count of the row
    int max_ball_count = 0;
    std::string ball_weight;  // whole numbers joined by commas
};
using SpawnballweightConfigManager = ConfigManager<SpawnballweightConfig>;

struct SpawnbalrangeConfig {
    int id = 0;
    int min_id = 0;
    int max_id = 0;  // inclusive
};
using SpawnbalrangeConfigManager = ConfigManager<SpawnbalrangeConfig>;

struct ValueConfig {
    int id = 0;
    float value = 0;
};
using ValueConfigManager = ConfigManager<ValueConfig>;

struct WheelfortuneConfig {
    int id = 0;
    int placeId = 0;  // the slot on the wheel
    int wheelfortuneItemId = 0;
    int randomWeightOneTime = 0;
    std::vector<int> randomWeightsFiveTimes;
};
using WheelfortuneConfigManager = ConfigManager<WheelfortuneConfig>;

struct WheelfortuneitemConfig {
    int id = 0;
    std::string intr;
    std::string name;
    int itemType = 0;
    int itemID = 0;
    int itemCount = 0;
    std::string itemIcon;
    std::vector<int> dropIds;   // wheel items that can replace this one
    std::vector<int> dropIdWs;  // their weights
};
using WheelfortuneitemConfigManager = ConfigManager<WheelfortuneitemConfig>;

struct Worker_attrlvConfig {
    int id = 0;
    int gold = 0;  // cost of the next level
    float speed = 0;
    float flyspeed = 0;
    float angle_speed = 0;
    float cube_carry = 0;
};
using Worker_attrlvConfigManager = ConfigManager<Worker_attrlvConfig>;

struct Worker_countlvConfig {
    int id = 0;
    int gold = 0;  // cost of the next level
    int workers = 0;
};
using Worker_countlvConfigManager = ConfigManager<Worker_countlvConfig>;

/// The billiards game's stages.
struct BilliardsConfig {
    int id = 0;
    int stagei_id = 0;
    int ball_min = 0;
    int ball_max = 0;  // inclusive
    int unlock_ball_id = 0;
};
using BilliardsConfigManager = ConfigManager<BilliardsConfig>;

struct BilliardsballConfig {
    int id = 0;
    std::string ball_value;
    std::string ball_color_mat;
    std::string ball_mat1;
    std::string ball_mat2;
    std::string ball_effColorHex;
};
using BilliardsballConfigManager = ConfigManager<BilliardsballConfig>;

struct BilliardsplayerlevelConfig {
    int id = 0;
    int exp = 0;
};
using BilliardsplayerlevelConfigManager = ConfigManager<BilliardsplayerlevelConfig>;

}  // namespace yard
