// Shows a list of sprites once, one after the other, on the sprite renderer of its object.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace yard {

class FrameAnim : public Component {
public:
    /// The first sprite shows one interval from now.
    void PlayAnim(std::function<void()> callback);
    /// Stops, and forgets the callback.
    void Init();

    std::vector<SpritePtr> m_sprites;
    /// Seconds a sprite.
    float m_speed = 0.1f;

private:
    void OnFrame() override;

    std::function<void()> m_callback;
    float m_startTime = 0;
    int m_index = -1;
    bool m_isPlalying = false;
};

}  // namespace yard
