// A set of sprites found by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace yard {

class SpriteAtlas : public Asset {
public:
    using Sprites = std::map<std::string, SpritePtr, std::less<>>;

    /// Files the sprite under its `name`.
    void Add(const SpritePtr& sprite) { m_sprites[sprite->name] = sprite; }

    /// Null when the atlas has no such sprite.
    SpritePtr GetSprite(std::string_view spriteName) const {
        const auto found = m_sprites.find(spriteName);
        return found == m_sprites.end() ? nullptr : found->second;
    }

    const Sprites& All() const { return m_sprites; }

private:
    Sprites m_sprites;
};

}  // namespace yard
