// Sweeps a band of light across the image on its object.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace yard {

class SetLightTexMaterial : public Component {
public:
    /// Shapes the band across its width; none is a soft white stripe.
    TexturePtr lightTex;
    float lightScale = 0.5f;
    float speed = 0.5f;
    Color color = kWhite;
    /// How far the band leans.
    float upScale = 0;

private:
    void OnWake() override;
    void OnFirstFrame() override;

    Vec4 uvRect{0};
    MaterialPtr m_material;
};

}  // namespace yard
