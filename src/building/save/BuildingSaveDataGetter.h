// Owns the building world's record, and turns it into its stored text and back.
#pragma once

#include <string>
#include <string_view>

#include "building/save/BuildingSaveData.h"
#include "core/access/Singleton.h"

namespace yard {

class BuildingSaveDataGetter : public Singleton<BuildingSaveDataGetter> {
public:
    static constexpr std::string_view SavKey = "BuildingData";

    BuildingSaveData& buildingSaveData() { return svData; }

    /// An unreadable text is kept aside and gives the default record.
    void Load();
    bool Save();

    std::string Serlize2Json() const;
    /// Throws when the text is not JSON or lacks a key of its version.
    void UnSerlizeFromJson(std::string_view text);

private:
    BuildingSaveData svData;
};

/// Short for the record that `BuildingSaveDataGetter` owns.
inline BuildingSaveData& BuildingRecord() {
    return BuildingSaveDataGetter::instance().buildingSaveData();
}

}  // namespace yard
