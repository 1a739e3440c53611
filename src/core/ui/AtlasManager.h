// Sprites from atlases, counted, so that an atlas whose sprites have all come back can be unloaded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace yard {

class ResourcesManager;
class Sprite;
class SpriteAtlas;

class AtlasManager {
public:
    explicit AtlasManager(ResourcesManager& resources) : m_resources(resources) {}

    /// Null, in silence, when the atlas or the sprite is missing.
    std::shared_ptr<Sprite> LoadSprite(std::string_view spriteName, std::string_view atlas);
    void RecycleSprite(const std::shared_ptr<Sprite>& s, std::string_view atlas);
    void gc();

private:
    struct AtlasInfo {
        std::shared_ptr<SpriteAtlas> atlas;
        std::map<const Sprite*, int> spriteToCount;
    };

    ResourcesManager& m_resources;
    std::map<std::string, AtlasInfo, std::less<>> m_atlasInfos;
};

}  // namespace yard
