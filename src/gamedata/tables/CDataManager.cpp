/*
 * Fills the table singletons from their files, with a separate call for billiards.
 */
#include "gamedata/tables/CDataManager.h"

#include "gamedata/tables/Configs.h"

namespace yard::CDataManager {
namespace {

// The comma fold reloads the tables one after another in the order listed. The answer of Reload is
// dropped, so a missing file does not stop the rest, while an exception does.
template <class... Records>
void Load() {
    (ConfigManager<Records>::instance().Reload(ConfigManager<Records>::FILE_NAME()), ...);
}

}  // namespace

// A table added to Configs.h has to be listed here or below to be loaded with the others.
void ReladAll() {
    Load<BallConfig, BallunlockConfig, BuildingConfig, BuildingworldConfig, Gold_earninglvConfig, HexballConfig,
         HexballunlockConfig, HexlevelConfig, HexballspawnballrangeConfig, ItemConfig, LanguageConfig, LevelConfig,
         LvuptriggerConfig, NpcConfig, NpcbuffConfig, PaymentConfig, PlayerlvConfig, SkinConfig,
         SpawnballdifficultylevelConfig, SpawnballweightConfig, SpawnbalrangeConfig, ValueConfig, WheelfortuneConfig,
         WheelfortuneitemConfig, Worker_attrlvConfig, Worker_countlvConfig>();
}

void LoadBilliards() {
    Load<BilliardsConfig, BilliardsballConfig, BilliardsplayerlevelConfig>();
}

}  // namespace yard::CDataManager
