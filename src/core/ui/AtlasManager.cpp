/*
 * Loads each atlas on first use and counts the sprites handed out from it, until `gc` unloads the
 * atlases with none outstanding.
 */
#include "core/ui/AtlasManager.h"

#include "core/resources/ResourcesManager.h"
#include "engine/render/SpriteAtlas.h"

namespace yard {

SpritePtr AtlasManager::LoadSprite(std::string_view spriteName, std::string_view atlas) {
    // The entry is kept even if the load fails, so a missing atlas is not asked for again until
    // `gc` drops its entry.
    const auto [entry, isNew] = m_atlasInfos.try_emplace(std::string(atlas));
    AtlasInfo& info = entry->second;
    if (isNew) info.atlas = m_resources.LoadResource<SpriteAtlas>(atlas);
    SpritePtr sprite = info.atlas ? info.atlas->GetSprite(spriteName) : nullptr;
    if (sprite) ++info.spriteToCount[sprite.get()];
    return sprite;
}

void AtlasManager::RecycleSprite(const SpritePtr& s, std::string_view atlas) {
    const auto entry = m_atlasInfos.find(atlas);
    if (entry == m_atlasInfos.end()) return;
    auto& counts = entry->second.spriteToCount;
    if (const auto count = counts.find(s.get()); count != counts.end()) --count->second;
}

void AtlasManager::gc() {
    std::erase_if(m_atlasInfos, [this](const auto& entry) {
        const AtlasInfo& info = entry.second;
        // An atlas that never gave out a sprite has no counts and goes too.
        if (std::ranges::any_of(info.spriteToCount, [](const auto& count) { return count.second > 0; })) return false;
        m_resources.UnLoadResource(info.atlas);
        return true;
    });
}

}  // namespace yard
