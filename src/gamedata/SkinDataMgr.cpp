/*
 * Keeps the owned skins as one JSON list and the skin in use in each merge game as an integer,
 * both copied to the preferences. Init settles the owned list before the skins in use, and falls
 * back to the defaults where nothing usable was stored. Choosing a skin goes through the skin
 * table, whose game type decides which of the two integers is written.
 */
#include "gamedata/SkinDataMgr.h"

#include "core/events/GameEventMgr.h"
#include "core/io/Serialization.h"
#include "core/io/StoredText.h"
#include "gamedata/tables/Configs.h"

namespace yard {

void SkinDataMgr::Init() {
    const bool wasStored =
        ReadStoredText(SkinData, "fail to read skin data from local ", [this](const std::string& text) {
            m_listSkinIds = FromJsonText<Serialization<int>>(text, MissingField::Fail).ToList();
        });
    if (!wasStored) {
        AddNewSkinItem(Def_Ball_Skin);
        AddNewSkinItem(Def_Hex_Skin);
    }
    _LoadSkinInUse(m_ball2048SkinId, Def_Ball_Skin);
    _LoadSkinInUse(m_hex2048SkinId, Def_Hex_Skin);
}

// An id of 0 means that nothing was chosen yet. An id that has left the table gives way to the
// default as well.
void SkinDataMgr::_LoadSkinInUse(StoredInt& inUse, int defaultSkin) {
    inUse.Load();
    if (inUse.Get() != 0) {
        if (SkinConfigManager::instance().GetConfig(inUse.Get())) return;
        Log::Warning("skin {} is not in the skin table; using {}", inUse.Get(), defaultSkin);
    }
    UseNewSkin(defaultSkin);
}

void SkinDataMgr::AddNewSkinItem(int skinId) {
    if (HasSkinItem(skinId)) return;
    m_listSkinIds.push_back(skinId);
    Prefs::SetString(SkinData, ToJsonText(Serialization<int>{m_listSkinIds}));
}

bool SkinDataMgr::HasSkinItem(int skinId) const {
    return std::ranges::count(m_listSkinIds, skinId) > 0;
}

void SkinDataMgr::UseNewSkin(int skinId) {
    // Throws for an unknown id before anything is written or raised.
    const SkinConfig& skin = SkinConfigManager::instance().Require(skinId);
    if (skin.gameType == kBallGame) m_ball2048SkinId.Write(skin.id);
    if (skin.gameType == kHexGame) m_hex2048SkinId.Write(skin.id);
    GameEventMgr::instance().FireEvent(GameEventType::UpdateSkinShop);
}

// The optional tells a list not yet built from one that is built and empty, so the table is walked
// once per game.
const SkinDataMgr::Skins& SkinDataMgr::_SkinsOf(int gameType, std::optional<Skins>& cache) {
    if (cache) return *cache;
    cache.emplace();
    for (const SkinConfig& skin : SkinConfigManager::instance().Rows()) {
        if (skin.gameType == gameType) cache->push_back(&skin);
    }
    return *cache;
}

}  // namespace yard
