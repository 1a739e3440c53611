// The skins the player owns, and the one in use in each merge game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/access/Singleton.h"
#include "gamedata/StoredInt.h"

namespace yard {

struct SkinConfig;

class SkinDataMgr : public Singleton<SkinDataMgr> {
public:
    using Skins = std::vector<const SkinConfig*>;

    // The first two keys hold one skin id each, the third the JSON list of owned ids.
    static constexpr std::string_view BallSkin = "BallSkin";
    static constexpr std::string_view HexSkin = "HexSkin";
    static constexpr std::string_view SkinData = "SkinData";
    // Both defaults need a row in the skin table, because UseNewSkin throws without one.
    static constexpr int Def_Ball_Skin = 1001;
    static constexpr int Def_Hex_Skin = 2001;
    /// The values of `SkinConfig::gameType`.
    static constexpr int kBallGame = 1;
    static constexpr int kHexGame = 2;

    // Has to run before the getters mean anything: until then both skins in use read as 0.
    void Init();
    void AddNewSkinItem(int skinId);
    bool HasSkinItem(int skinId) const;
    /// Whether it is owned or not. Raises `UpdateSkinShop`.
    void UseNewSkin(int skinId);

    int ball2048SkinId() const { return m_ball2048SkinId.Get(); }
    int hex2048SkinId() const { return m_hex2048SkinId.Get(); }
    const Skins& GetBallSkinConfigs() { return _SkinsOf(kBallGame, m_listBallSkinCfg); }
    const Skins& GetHexSkinConfigs() { return _SkinsOf(kHexGame, m_listHexSkinCfg); }

private:
    static const Skins& _SkinsOf(int gameType, std::optional<Skins>& cache);
    void _LoadSkinInUse(StoredInt& inUse, int defaultSkin);

    // In the order in which they were added; AddNewSkinItem skips an id that is already there.
    std::vector<int> m_listSkinIds;
    // Filled at the first request. The pointers lead into the rows of the skin table, so they hold
    // until that table is reloaded.
    std::optional<Skins> m_listBallSkinCfg;
    std::optional<Skins> m_listHexSkinCfg;
    StoredInt m_ball2048SkinId{BallSkin};
    StoredInt m_hex2048SkinId{HexSkin};
};

}  // namespace yard
