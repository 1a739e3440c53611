// A merge effect that takes the colour of its ball.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace yard {

class BallEffect : public Component {
public:
    /// Each from 0 to 255.
    void PlayEffect(int r, int g, int b) {
        for (const Ref<Renderer>& renderer : m_listEffects) {
            Material& material = *renderer->OwnMaterial();
            m_clr = {Vec3(r, g, b) / 255.0f, material.GetColor("_TintColor").a};
            material.SetColor("_TintColor", m_clr);
        }
    }

    std::vector<Ref<Renderer>> m_listEffects;
    Color m_clr{kWhite};
};

}  // namespace yard
