// Heat haze on a camera: the camera on its first child draws a map of offsets by which the picture is bent.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace yard {

class Camera;

class DistortImageEffect : public Component {
public:
    MaterialPtr IEHeatMaterial;

private:
    void OnFirstFrame() override;
    void OnEnable() override { _Switch(true); }
    void OnDisable() override { _Switch(false); }
    void _Switch(bool isOn);

    Ref<Camera> maincamera;
    Ref<Camera> sub;
};

}  // namespace yard
