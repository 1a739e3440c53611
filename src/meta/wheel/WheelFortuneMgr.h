// The wheel's rules: what fills its slots, which slot a spin wins, and what a slot pays.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/system/Service.h"

namespace yard {

struct WheelfortuneConfig;
struct WheelfortuneitemConfig;

namespace Item {

enum Type { Currency = 1, MultipleTimesTicket = 2, DropGroup = 3, SkillItem = 101 };

namespace ItemCurrency {
inline constexpr int Gold = 1;
}

namespace ItemMultipleTimesTicket {
inline constexpr int Three = 3;
inline constexpr int Five = 5;
}  // namespace ItemMultipleTimesTicket

struct ComItem {
    int m_Type = 1;
    int m_Id = 2;
    int m_Num = 3;
};

}  // namespace Item

class WheelFortuneMgr {
public:
    static WheelFortuneMgr& Instance() { return Service<WheelFortuneMgr>(); }

    void RefreshWheelFortune();
    static std::vector<const WheelfortuneConfig*> GetWheelFortuneCfgs();
    /// Never an unfilled slot; null only when no slot is filled.
    const WheelfortuneConfig* GetWheelFortuneCfg_OneTime(bool isExistMultipleTimesReward) const;
    /// Null, with an error entry, for no slot or an unfilled one.
    const WheelfortuneitemConfig* GetWheelfortuneitem(const WheelfortuneConfig* cfg) const;
    std::optional<Item::ComItem> GetComItem(const WheelfortuneConfig* cfg, int goldNum) const;
    bool IsFilled(const WheelfortuneConfig& cfg) const;

    /// The unit of the coin prizes, which grows with the building world's upgrades.
    static int GetLvGoldNum();

private:
    std::optional<int> _DrawFromGroup(const WheelfortuneitemConfig& group) const;

    std::map<int, int> dict_wheelFortuneItemId;
};

}  // namespace yard
