// Sprites by atlas path, without counting: for the merge games, the skins and the shop.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/access/Singleton.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

namespace yard {

namespace Var::AtlasVar {
inline constexpr std::string_view wheelFortune = "WheelFortune/UI/Atlas/WheelFortuneAtlas";
}

class BallAtlasMgr : public Singleton<BallAtlasMgr> {
public:
    static constexpr std::string_view BallMainAtlas = "2048Ball/UI/Atlas/MainUIAtlas";
    static constexpr std::string_view CommonBuildingAtlas = "Common/UI/Atlas/CommonBuildingAtlas";
    static constexpr std::string_view WheelAtlas = Var::AtlasVar::wheelFortune;
    static constexpr std::string_view SkinIconAtlas = "Common/UI/Atlas/SkinIconsAtlas";

    /// Null, in silence, when the atlas or the sprite is missing.
    SpritePtr GetSprite(std::string_view iconName, std::string_view atlasPath) {
        auto& atlas = m_dicSpriteAtlas[std::string(atlasPath)];
        if (!atlas) atlas = Resources::Load<SpriteAtlas>(atlasPath);
        return atlas ? atlas->GetSprite(iconName) : nullptr;
    }

    void Clear() { m_dicSpriteAtlas.clear(); }

private:
    std::map<std::string, std::shared_ptr<SpriteAtlas>> m_dicSpriteAtlas;
};

}  // namespace yard
