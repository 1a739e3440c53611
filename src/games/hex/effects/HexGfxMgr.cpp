/*
 * Plays effects from a pool with one entry for each path that Init registers. An instance moves
 * from idle to playing in _Play and back in StopEffect, which is called by a timer or by the
 * owner. Templates are loaded on first use, and a path that was not registered plays nothing.
 */
#include "games/hex/effects/HexGfxMgr.h"

#include <algorithm>

#include "core/io/CLog.h"
#include "engine/animation/Tween.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexTimer.h"
#include "games/hex/effects/LevelTints.h"

namespace yard {

float HexGfxMgr::ParticleSystemLength(const SceneObject& root) {
    float longest = 0;
    for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) {
        const ParticleSettings& settings = system->settings;
        // A system that emits nothing must not lengthen the effect. One with bursts alone counts
        // by its lifetime: a delay of 0.2 and a longest life of 0.5 give 0.7 seconds.
        if (settings.rate <= 0 && settings.bursts.empty()) continue;
        const float span = std::max(settings.rate > 0 ? settings.duration : 0, settings.lifetime.max);
        longest = std::max(longest, settings.startDelay + span);
    }
    return longest;
}

void HexGfxMgr::Init() {
    using namespace ConstData;
    for (const std::string_view path :
         {ChessComboEftOne, ChessComboEftTwo, ChessComboEftThree, ChessDropEft, PlaneAimEft, HexHammerEft,
          PlaneBlockEft, ReviveEft, ComboRenderEft, AimChessAppearEft, AimChessStartAppearEft, GameWinEft}) {
        CreateEffctEntity(path);
    }
}

void HexGfxMgr::Destory() {
    for (const auto& [path, entity] : effectsPoolDic) {
        // Reaches the idle instances only, so StopAllEffects has to run first if those still
        // playing are to be destroyed too.
        for (const Ref<SceneObject>& idle : entity.effectTrans) {
            if (idle) idle->Destroy();
        }
    }
    effectsPoolDic.clear();
}

SceneObject* HexGfxMgr::PlayEffect(std::string_view effectPath, Vec3 pos, float time) {
    return _Play(effectPath, nullptr, pos, time);
}

SceneObject* HexGfxMgr::PlayEffect(std::string_view effectPath, SceneObject& parent, float time) {
    return _Play(effectPath, &parent, Vec3(0), time);
}

SceneObject* HexGfxMgr::PlayTinted(std::string_view effectPath, Vec3 pos, int lvIndex, float time) {
    SceneObject* effect = PlayEffect(effectPath, pos, time);
    Tint(effect, lvIndex);
    return effect;
}

SceneObject* HexGfxMgr::_Play(std::string_view effectPath, SceneObject* parent, Vec3 localPosition, float time) {
    const auto found = effectsPoolDic.find(effectPath);
    if (found == effectsPoolDic.end()) return nullptr;
    auto& [path, entity] = *found;
    SceneObject* effect = GetEffect(path, entity);
    if (!effect) return nullptr;

    // Placed before it is shown, or a trail would streak in from where it was last used.
    effect->SetParent(parent, Keep::Local);
    effect->SetLocalPosition(localPosition);
    effect->SetActive(true);
    entity.playing.push_back(effect);
    // 0 plays for the measured length, 0.7 for 0.7 seconds, and a negative time sets no timer, so
    // the caller has to stop the effect. The measured length is set by now, because GetEffect
    // takes it when it makes the first instance.
    if (time >= 0) {
        HexTimer::New(*effect, time == kOwnLength ? *entity.effectTime : time,
                      [this, path = path, effect] { StopEffect(path, effect); });
    }
    return effect;
}

SceneObject* HexGfxMgr::GetEffect(const std::string& effectPath, EffcetEntity& entity) {
    if (!entity.effectTrans.empty()) {
        SceneObject& idle = *entity.effectTrans.back();
        entity.effectTrans.pop_back();
        return &idle;
    }
    // A failed load leaves this null, so the next play tries again.
    if (!entity.effectRes) entity.effectRes = Resources::Load<Template>(effectPath);
    if (!entity.effectRes) {
        CLog::LogError("{0} is null", effectPath);
        return nullptr;
    }
    // Made inactive, so it does not show before _Play has placed it.
    SceneObject& made = entity.effectRes->Instantiate(nullptr, [](SceneObject& root) { root.SetActive(false); });
    if (!entity.effectTime) entity.effectTime = ParticleSystemLength(made);
    return &made;
}

void HexGfxMgr::StopEffect(std::string_view effectPath, Ref<SceneObject> trans) {
    const auto found = effectsPoolDic.find(effectPath);
    // Being in the playing list is what allows a stop. A second stop erases nothing and returns,
    // so an instance cannot enter the idle list twice and be handed out to two users.
    if (!trans || found == effectsPoolDic.end() || std::erase(found->second.playing, trans) == 0) return;
    Tweens::KillAll(*trans);
    trans->SetActive(false);
    // A pooled instance must not stay under a parent that may be hidden or destroyed.
    trans->SetParent(nullptr, Keep::Local);
    found->second.effectTrans.push_back(trans);
}

void HexGfxMgr::StopAllEffects() {
    for (const auto& [path, entity] : effectsPoolDic) {
        // Goes through a copy, since StopEffect erases from the list.
        for (const Ref<SceneObject>& effect : std::vector(entity.playing)) StopEffect(path, effect);
    }
}

}  // namespace yard
