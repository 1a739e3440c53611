/*
 * Reads a JSON array of rows into a table and derives the file's name from the record's type.
 * Reload reads the text, parses it and adds the rows one by one under their ids, while nested
 * ReadAt calls tell an error which file and row it belongs to. The member templates are defined
 * here and not in the header, so the list at the end has to instantiate them for each record.
 */
#include "gamedata/tables/ConfigManager.h"

#include <fmt/format.h>

#include "core/helpers/StringEx.h"
#include "core/io/CFileSystem.h"
#include "core/io/Json.h"
#include "engine/system/Error.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

/// `PaymentConfig` gives "payment".
std::string TableName(const std::type_info& record) {
    const std::string name = StringEx::ToLowerEx(TypeName(record));
    // Cuts at the last "config": in "skinconfig" it starts at 4, which leaves "skin". A name
    // without it would stay whole, as npos takes in the rest.
    return name.substr(0, name.rfind("config"));
}

void ForEachRow(const Json& root, const std::function<void(const Json&)>& read) {
    detail::ExpectJson(root.is_array(), "an array of rows", root);
    // Raised before it is used, so the first row is reported as row 1.
    int number = 0;
    for (const Json& row : root) detail::ReadAt(fmt::format("row {}", ++number), [&] { read(row); });
}

}  // namespace

template <class Record>
std::string ConfigManager<Record>::FILE_NAME() {
    // The type's name decides the file, so renaming a record means renaming its file. SkinConfig
    // reads data/skinconfig.json.
    return fmt::format("data/{}config.json", TableName(typeid(Record)));
}

template <class Record>
std::string ConfigManager<Record>::TEST_FILE_NAME() {
    // The doubled braces come out as a plain {0}, left for GetTestConfigName to fill.
    return fmt::format("data/{}_test{{0}}config.json", TableName(typeid(Record)));
}

template <class Record>
std::string ConfigManager<Record>::GetTestConfigName(int idx) {
    // The pattern is built at run time, hence fmt::runtime. For SkinConfig and index 2 the result
    // is data/skin_test2config.json.
    return fmt::format(fmt::runtime(TEST_FILE_NAME()), idx);
}

template <class Record>
const Record& ConfigManager<Record>::Require(int id) const {
    const Record* row = GetConfig(id);
    // Names the table's usual file, even if Reload was last given another.
    if (!row) throw Error(fmt::format("{}: no row has the id {}", CFileSystem::Locate(FILE_NAME()), id));
    return *row;
}

template <class Record>
bool ConfigManager<Record>::Reload(const std::string& filename) {
    const std::string text = CFileSystem::ReadStringFile(filename);
    if (text.empty()) return false;
    // From here the old rows are gone, and pointers to them no longer hold. If a later row throws,
    // the table keeps the rows added before it.
    m_data.clear();
    detail::ReadAt(CFileSystem::Locate(filename), [&] {
        ForEachRow(ParseJson(text), [this](const Json& cells) {
            const auto row = FromJson<Record>(cells, MissingField::Fail);
            // The first row with an id stays, and the second one ends the load with an error.
            if (!m_data.Add(row.id, row)) throw JsonError(fmt::format("id: {} is used twice", row.id));
        });
    });
    return true;
}

// A table's columns, and the one place where its loader is compiled.
#define YARD_TABLE(Record, ...) BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__)) template class ConfigManager<Record>;

// The names listed are the columns, so a new field in Configs.h has to be added here as well. A
// new record needs a line of its own, or calls to its Reload do not link.
YARD_TABLE(BallConfig, id, material, type, effColorR, effColorG, effColorB)
YARD_TABLE(BallunlockConfig, id, unlock_ball_id, plane_merge_count)
YARD_TABLE(BuildingConfig, id, icon, title, scene, building, bgm, supermanID, adSupermanID, busID)
YARD_TABLE(BuildingworldConfig, id, icon, title_color, title, builds, locked)
YARD_TABLE(Gold_earninglvConfig, id, gold, goldGain)
YARD_TABLE(HexballConfig, id, material, type, effColorHex, ColorHex)
YARD_TABLE(HexballunlockConfig, id, unlock_ball_id, plane_merge_count)
YARD_TABLE(HexlevelConfig, id, exp)
YARD_TABLE(HexballspawnballrangeConfig, id, stagei_id, first_ball_min_id, second_ball_min_id, max_ball_id)
YARD_TABLE(ItemConfig, id, itemType, itemName, itemDes, icon, atlas)
YARD_TABLE(LanguageConfig, id, EN, ZH)
YARD_TABLE(LevelConfig, id, exp)
YARD_TABLE(LvuptriggerConfig, id, triggerEventType)
YARD_TABLE(NpcConfig, id, prefab, ai, npc_type, angle_speed, speed, flyspeed, cube_carry, offset)
YARD_TABLE(NpcbuffConfig, id, gfx, audio, icon, mat, max_stacks, duration, attr, addrModiType, attrParam)
YARD_TABLE(PaymentConfig, id, productId, productIdIos, productType, productPrice, item)
YARD_TABLE(PlayerlvConfig, id, exp, gold, interval)
YARD_TABLE(SkinConfig, id, gameType, icon, bgIcon, anim, chessPath, bgPath, price, extrasInfo)
YARD_TABLE(SpawnballdifficultylevelConfig, id, ball_count, ball_id)
YARD_TABLE(SpawnballweightConfig, id, difficult_level, mix_ball_count, max_ball_count, ball_weight)
YARD_TABLE(SpawnbalrangeConfig, id, min_id, max_id)
YARD_TABLE(ValueConfig, id, value)
YARD_TABLE(WheelfortuneConfig, id, placeId, wheelfortuneItemId, randomWeightOneTime, randomWeightsFiveTimes)
YARD_TABLE(WheelfortuneitemConfig, id, intr, name, itemType, itemID, itemCount, itemIcon, dropIds, dropIdWs)
YARD_TABLE(Worker_attrlvConfig, id, gold, speed, flyspeed, angle_speed, cube_carry)
YARD_TABLE(Worker_countlvConfig, id, gold, workers)
YARD_TABLE(BilliardsConfig, id, stagei_id, ball_min, ball_max, unlock_ball_id)
YARD_TABLE(BilliardsballConfig, id, ball_value, ball_color_mat, ball_mat1, ball_mat2, ball_effColorHex)
YARD_TABLE(BilliardsplayerlevelConfig, id, exp)

}  // namespace yard
