/*
 * Renders a child camera into a texture and feeds it to a material that redraws the main camera's
 * image. Without a camera on this object and on its first child, nothing is set up.
 */
#include "shell/effects/DistortImageEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"

namespace yard {

void DistortImageEffect::OnFirstFrame() {
    maincamera = Object().Get<Camera>();
    sub = Object().ChildCount() > 0 ? Object().Child(0).Get<Camera>() : nullptr;
    if (!maincamera || !sub) return;
    sub->fieldOfView = maincamera->fieldOfView;
    sub->nearPlane = maincamera->nearPlane;
    sub->farPlane = maincamera->farPlane;
    sub->designAspect = maincamera->designAspect;
    const Vec2 half = Screen::Size() / 2;
    // Scales both sides alike to keep the proportions: a longer half at twice kMaxSize gives 0.5,
    // and smaller ones stay at 1.
    const float shrink = std::min(1.0f, RenderTexture::kMaxSize / std::max(half.x, half.y));
    sub->targetTexture = std::make_shared<RenderTexture>(IVec2(half * shrink));
    _Switch(true);
}

void DistortImageEffect::_Switch(bool isOn) {
    if (!maincamera || !sub) return;
    sub->Object().SetActive(isOn);
    // Cleared first, so switching off or having no material leaves the plain image.
    maincamera->imageEffect = nullptr;
    if (!isOn || !IEHeatMaterial) return;
    IEHeatMaterial->SetTexture("_NormalTex", sub->targetTexture);
    maincamera->imageEffect = [material = IEHeatMaterial](const TexturePtr& image, Painter& painter) {
        painter.FullQuad(image.get(), material.get());
    };
}

}  // namespace yard
