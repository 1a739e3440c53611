// The player's values that all games share, each written to the save when it changes.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/MainGameTypeDefine.h"
#include "gamedata/StoredInt.h"

namespace yard {

class GlobalGameData {
public:
    static std::string PrivacyPolicyURL();

    /// Reads every value, and refills the daily counters when a new local day has begun.
    void ReadFromLocal();
    void BeginNewDay();

    int coin() const { return m_coin.Get(); }
    void setCoin(int value) { m_coin.Set(value); }
    /// Stops at the 32-bit limits. Like `setCoin`, it raises no event.
    void AddCoin(int amount);
    int diamond() const;

    int forbidShake() const { return m_forbidShake.Get(); }
    void setForbidShake(int value) { m_forbidShake.Set(value); }
    int forbidVoice() const { return m_forbidVoice.Get(); }
    void setForbidVoice(int value);
    int forbidAd() const { return m_forbidAd.Get(); }
    void setForbidAd(int value) { m_forbidAd.Set(value); }
    /// 1 once the player has gone from a merge game to the building world.
    int tapBuildingGuide() const { return m_tapBuildingGuide.Get(); }
    void setTapBuildingGuide(int value) { m_tapBuildingGuide.Set(value); }
    int tapHexGuide() const { return m_tapHexGuide.Get(); }
    void setTapHexGuide(int value) { m_tapHexGuide.Set(value); }
    /// The chosen tier plus 1; 0 while none is chosen.
    int qualityLv() const { return m_qualityLv.Get(); }
    void setQualityLv(int value) { m_qualityLv.Set(value); }
    /// How often the building world has been entered.
    int newBuildingUser() const { return m_newBuildingUser.Get(); }
    void setNewBuildingUser(int value) { m_newBuildingUser.Set(value); }
    /// Plain claims of level-up rewards today.
    int clickNoThansTimes() const { return m_clickNoThansTimes.Get(); }
    void setClickNoThansTimes(int value) { m_clickNoThansTimes.Set(value); }
    /// Free-diamond videos left today.
    int DiamondAdCount() const { return m_diamondAdCount.Get(); }
    void setDiamondAdCount(int value);

    /// The last game played; the building world does not count as one.
    MainGameTypeDefine preLocation() const { return static_cast<MainGameTypeDefine>(m_preLocation.Get()); }
    void setPreLocation(MainGameTypeDefine location);
    /// The start of the day of the last refill, in local seconds.
    std::int64_t LastLoginDay() const;
    void setLastLoginDay(std::int64_t localSeconds);

private:
    StoredInt m_coin{"Coin"};
    StoredInt m_forbidShake{"ForbidShake"};
    StoredInt m_forbidVoice{"ForbidVoice"};
    StoredInt m_forbidAd{"ForbidAd"};
    StoredInt m_tapBuildingGuide{"TapBuildingGuide"};
    StoredInt m_tapHexGuide{"TapHexGuide"};
    StoredInt m_qualityLv{"QualityLv"};
    StoredInt m_newBuildingUser{"NewBuildingUser"};
    StoredInt m_clickNoThansTimes{"ClickNoThanksTime"};
    StoredInt m_diamondAdCount{"DiamondAdCountStr"};
    StoredInt m_preLocation{"GameLocation"};
};

}  // namespace yard
