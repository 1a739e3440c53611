/*
 * Writes the building record as JSON text under one preference key and reads it back.
 * `ForEachStoredField` is the single list of keys that both directions walk, so a field added
 * there is both saved and loaded. Each field carries the version that introduced it, which lets
 * older texts load with defaults for what they lack. After reading, levels are brought into the
 * range of their tables.
 */
#include "building/save/BuildingSaveDataGetter.h"

#include <fmt/format.h>
#include <limits>

#include "core/helpers/Util.h"
#include "core/io/CLog.h"
#include "core/io/Json.h"
#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
#include "engine/system/Prefs.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

/// Calls `visit(key, field, the version that added it)` in the order of the text.
template <class Record, class Visit>
void ForEachStoredField(Record& record, Visit visit) {
    using enum BuildingGameVersion;
    visit("currentBuildingID", record.currentBuildingID, BASE);
    visit("currentBuildingProgress", record.currentBuildingProgress, BASE);
    visit("workerAttrLv", record.workerAttrLv, BASE);
    visit("workerCntLv", record.workerCntLv, BASE);
    visit("goldEarningLv", record.goldEarningLv, BASE);
    visit("playerLv", record.playerLv, BASE);
    visit("playerExp", record.playerExp, BASE);
    visit("hasPlayedBuildingFlag", record.hasPlayedBuildingFlag, BASE);
    visit("freeAdSupermanFlag", record.freeAdSupermanFlag, BASE);
    visit("multipleGoldStartTick", record.multipleGoldStartTick, BUFF);
    visit("multipleGoldStacks", record.multipleGoldStacks, BUFF);
    visit("multipleGoldSurive", record.multipleGoldSurive, BUFF);
    visit("getMoreCoinsTime", record.getMoreCoinsTime, MORECOINS);
    // The key differs from the field's name. Keys are part of the stored format: changing one
    // makes existing texts of its version fail to load.
    visit("lastGetMoreCoinsTime", record.lastGetMoreCoinsTimeStamp, MORECOINS);
    visit("FinishBuildingID", record.finishedBuildingIDs, BASE);
    visit("VisitedBuildingID", record.visitedBuildingID, BASE);
    // The position in this list sets only the order of writing, since reading looks fields up by
    // key; the versions need not ascend.
    visit("FinishedGuide", record.finishedGuide, GUIDE);
}

std::string FieldText(const IdSet& set) {
    return fmt::format("[{}]", fmt::join(set.Ids(), ","));
}

std::string FieldText(bool flag) {
    // Flags and numbers are stored as quoted strings, while id sets are bare arrays such as [3,7].
    return flag ? R"("True")" : R"("False")";
}

template <class Number>
std::string FieldText(Number number) {
    return fmt::format(R"("{}")", number);
}

void ReadField(const Json& json, IdSet& set) {
    // Goes through `Add`, so an id that is repeated in the text is kept once.
    for (const int id : FromJson<std::vector<int>>(json)) set.Add(id);
}

template <class Scalar>
void ReadField(const Json& json, Scalar& field) {
    ReadJson(json, field);
}

/// A level below the first is damage, kept aside with the record before it reads as 1.
void RaiseToFirst(int& level, std::string_view name) {
    level =
        StoredCheck::OfPref(BuildingSaveDataGetter::SavKey)
            .Bound(fmt::format("the building record's {} level is", name), level, 1, std::numeric_limits<int>::max());
}

/// One above the table's last is a table that shrank.
template <class Row>
void ClampToTable(int& level, std::string_view name) {
    RaiseToFirst(level, name);
    // With a table that ends at 10, a stored 12 becomes 10. The outer maximum keeps the level at 1
    // or more even if the table's greatest id is lower.
    level = std::max(1, std::min(level, Util::GetMaxID(ConfigManager<Row>::instance().m_data)));
}

}  // namespace

void BuildingSaveDataGetter::Load() {
    const auto read = [this](const std::string& text) { UnSerlizeFromJson(text); };
    // A read that throws halfway has already filled some fields, so the record is reset as a
    // whole.
    if (!ReadStoredText(SavKey, "The building record cannot be read: ", read)) svData.Reset();
}

// The try block spans the whole function: a failure while building or storing the text is logged
// and returned as false, not thrown to the caller.
bool BuildingSaveDataGetter::Save() try {
    Prefs::SetString(SavKey, Serlize2Json());
    return true;
} catch (const std::exception& error) {
    CLog::LogError(error.what());
    return false;
}

std::string BuildingSaveDataGetter::Serlize2Json() const {
    // The current version is written, not `svData.ver`, because the text holds every field of the
    // current list. Coming first, it lets each later field begin with a comma.
    std::string text = "{\n\t\"ver\":" + FieldText(BuildingGameVerDefine::nVer);
    ForEachStoredField(svData, [&](const char* key, const auto& field, BuildingGameVersion) {
        text += fmt::format(",\n\t\"{}\":{}", key, FieldText(field));
    });
    return text + "\n}\n";
}

void BuildingSaveDataGetter::UnSerlizeFromJson(std::string_view text) {
    // Fields that the text's version lacks keep the defaults set here, not values from an earlier
    // load.
    svData.Reset();
    svData.ver = BuildingGameVerDefine::nVer;
    const Json json = ParseJson(text);
    // A version below `BASE` counts as `BASE`, so the base fields are required of every text.
    const auto version = std::max(FromJson<BuildingGameVersion>(json.at("ver")), BuildingGameVersion::BASE);
    ForEachStoredField(svData, [&](const char* key, auto& field, BuildingGameVersion since) {
        // A text of version 101 supplies the `BUFF` fields, but `finishedGuide`, from 102, is
        // passed over. For a field it should have, `at` throws if the key is missing.
        if (version >= since) ReadField(json.at(key), field);
    });
    ClampToTable<Worker_attrlvConfig>(svData.workerAttrLv, "worker speed");
    ClampToTable<Worker_countlvConfig>(svData.workerCntLv, "worker count");
    ClampToTable<Gold_earninglvConfig>(svData.goldEarningLv, "earning");
    // The player's level gets no upper limit from a table here.
    RaiseToFirst(svData.playerLv, "player");
}

}  // namespace yard
