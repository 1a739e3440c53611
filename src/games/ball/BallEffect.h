// A merge effect that takes the colour of its ball.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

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

    /// Shows the word, moved sideways as far as it takes to stay between the walls `halfRoom` either side of `middleX`.
    void ShowPraise(float x, float middleX, float halfRoom) {
        if (!m_praise) return;
        const float reach = std::max(halfRoom - m_praiseHalfWidth, 0.0f);
        const float offset = std::clamp(x - middleX, -reach, reach) - (x - middleX);
        m_praise->SetLocalPosition({offset, m_praise->LocalPosition().y, m_praise->LocalPosition().z});
        m_praise->SetActive(true);
    }

    /// A later word takes its place.
    void HidePraise() {
        if (m_praise) m_praise->SetActive(false);
    }

    std::vector<Ref<Renderer>> m_listEffects;
    Color m_clr{kWhite};
    /// The combo's word, if it has one, and how far it reaches either side of its middle.
    Ref<SceneObject> m_praise;
    float m_praiseHalfWidth = 0;
};

}  // namespace yard
