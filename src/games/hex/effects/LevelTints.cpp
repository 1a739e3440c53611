/*
 * Looks up a level's colour in the configuration and writes it into an effect's particles, trail
 * or material. Tint is the way in and finds the component on the effect's root. The shard effects
 * hand one material to their renderers on waking, so a later SetColor needs only one write.
 */
#include "games/hex/effects/LevelTints.h"

#include "core/helpers/Utility.h"
#include "core/io/CLog.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

Color EffectColor(int lvIndex) {
    return Utility::ParseHtmlColor(HexballConfigManager::instance().Require(lvIndex).effColorHex);
}

}  // namespace

void Tint(SceneObject* effect, int lvIndex) {
    if (auto* tint = effect ? effect->Get<LevelTint>() : nullptr) tint->SetColor(lvIndex);
}

void ComboEffect::SetColor(int lvIndex) {
    for (const Ref<ParticleSystem>& system : particle) system->tint = EffectColor(lvIndex);
}

void AimChessStartEffect::SetColor(int lvIndex) {
    lineRender->tint = EffectColor(lvIndex);
}

void ComboRenderEffect::SetColor(int lvIndex) {
    // The trail is coloured by the base class, the particles here.
    AimChessStartEffect::SetColor(lvIndex);
    particle->tint = EffectColor(lvIndex);
}

void ReviveEffect::SetColor(int lvIndex) {
    const Color color = EffectColor(lvIndex);
    CLog::Log(Utility::ColorToHex(color));
    // Only the colour is replaced: a system with alpha 0.4 keeps 0.4, however often the effect is
    // reused.
    for (const Ref<ParticleSystem>& system : particles) system->tint = WithAlpha(color, system->tint.a);
    Material& material = *render->OwnMaterial();
    material.SetColor(colorName, WithAlpha(color, material.GetColor(colorName).a));
}

void HammerEffect::OnWake() {
    for (const Ref<Renderer>& renderer : rends) renderer->SetMaterial(chessMateria);
}

void HammerEffect::SetColor(int lvIndex) {
    const std::string& color = HexballConfigManager::instance().Require(lvIndex).ColorHex;
    CLog::Log(color);
    chessMateria->SetColor(Utility::ParseHtmlColor(color));
}

void PlaneBlockEffect::OnWake() {
    // Has to come before the base's OnWake, or the renderers would get the shared material and
    // miss this effect's colour.
    chessMateria = chessMateria->Clone();
    HammerEffect::OnWake();
}

}  // namespace yard
