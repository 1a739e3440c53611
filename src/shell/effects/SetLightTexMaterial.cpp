/*
 * Sets up the light material in two stages: OnWake puts it on the image and notes the sprite's
 * part of the texture, and OnFirstFrame passes the settings on. Fields set between the two still
 * count; later changes do not reach the material.
 */
#include "shell/effects/SetLightTexMaterial.h"

#include "engine/ui/Image.h"

namespace yard {

void SetLightTexMaterial::OnWake() {
    Image* image = Object().Get<Image>();
    if (!image) return;
    image->SetMaterial(m_material = Material::Make("Unlit/MoveLightImage"));
    // Without a sprite the whole texture is taken.
    const Rect uv = image->GetSprite() ? image->GetSprite()->Uv() : Rect{Vec2(0), Vec2(1)};
    uvRect = {uv.min, uv.max};
}

void SetLightTexMaterial::OnFirstFrame() {
    if (!m_material) return;
    m_material->SetTexture("_LightTex", lightTex);
    m_material->SetColor("_Color", color);
    m_material->SetFloat("_LightScale", lightScale);
    m_material->SetFloat("_Speed", speed);
    m_material->SetFloat("_UpScale", upScale);
    m_material->SetVector("_UvRect", uvRect);
}

}  // namespace yard
