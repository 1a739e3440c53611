/*
 * Loads the shared values, starts a new day when one is due, and passes some changes on to the
 * audio or to event listeners. Most values sit in `StoredInt` members, but diamonds are read from
 * the bag and the last login day straight from the save.
 */
#include "gamedata/GlobalGameData.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Utility.h"
#include "core/io/StoredText.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/GameValueGetter.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

constexpr std::string_view kLastLoginDayKey = "LastLoginDayStr";

}  // namespace

std::string GlobalGameData::PrivacyPolicyURL() {
    return Settings::Get("privacyPage");
}

void GlobalGameData::ReadFromLocal() {
    for (StoredInt* value : {&m_forbidShake, &m_forbidVoice, &m_forbidAd, &m_tapBuildingGuide, &m_tapHexGuide,
                             &m_qualityLv, &m_preLocation, &m_newBuildingUser}) {
        value->Load();
    }
    for (StoredInt* count : {&m_coin, &m_diamondAdCount, &m_clickNoThansTimes}) count->LoadCount();
    // Comes after the loading, or the old counters would overwrite the fresh ones. The question
    // goes through `GameDataMgr`, which reads `LastLoginDay` back from here.
    if (GameDataMgr::instance().GetRefreshDiamondAdTime() <= 0) BeginNewDay();
}

void GlobalGameData::BeginNewDay() {
    setClickNoThansTimes(0);
    // The day first: the count raises an event, whose handlers must not find the old day still running.
    setLastLoginDay(Utility::HelpGetSeconds(Clock::LocalTicks() / Clock::kTicksPerDay * Clock::kTicksPerDay));
    setDiamondAdCount(GameValueGetter::RequireInt(ValueId::kDiamondAdsPerDay));
}

void GlobalGameData::AddCoin(int amount) {
    setCoin(Saturate::Add(coin(), amount));
}

int GlobalGameData::diamond() const {
    return BagDataMgr::instance().GetItemCnt(BagDataMgr::DIAMOND_ITEM_ID);
}

void GlobalGameData::setForbidVoice(int value) {
    // The value forbids, so 0 turns the sound on. The audio is touched only when `Set` returns
    // true.
    if (m_forbidVoice.Set(value)) AudioMgr::instance().SetAudioEnable(value == 0);
}

void GlobalGameData::setDiamondAdCount(int value) {
    if (m_diamondAdCount.Set(value)) GameEventMgr::instance().FireEvent(GameEventType::RefreshDiamondAd);
}

void GlobalGameData::setPreLocation(MainGameTypeDefine location) {
    // Going home leaves the last real game in the save.
    if (location > MainGameTypeDefine::e_Home) m_preLocation.Write(static_cast<int>(location));
}

std::int64_t GlobalGameData::LastLoginDay() const {
    return ReadStoredTime(kLastLoginDayKey);
}

void GlobalGameData::setLastLoginDay(std::int64_t localSeconds) {
    Prefs::SetString(kLastLoginDayKey, std::to_string(localSeconds));
}

}  // namespace yard
