// The hexagon game's effects, pooled by resource path.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/Singleton.h"
#include "engine/system/Math.h"

namespace yard {

class SceneObject;
class Template;

class HexGfxMgr : public Singleton<HexGfxMgr> {
public:
    static constexpr float kOwnLength = 0;
    static constexpr float kUntilStopped = -1;

    /// The longest that a particle of `root` or its children can be about.
    static float ParticleSystemLength(const SceneObject& root);

    void Init();
    void Destory();

    // Null when the path is not one of the game's effects, or has no template.
    SceneObject* PlayEffect(std::string_view effectPath, Vec3 pos, float time = kOwnLength);
    SceneObject* PlayEffect(std::string_view effectPath, SceneObject& parent, float time = kOwnLength);
    /// In the colour of a piece's level.
    SceneObject* PlayTinted(std::string_view effectPath, Vec3 pos, int lvIndex, float time = kOwnLength);

    /// Harmless when the instance is not playing.
    void StopEffect(std::string_view effectPath, Ref<SceneObject> trans);
    void StopAllEffects();

private:
    struct EffcetEntity {
        std::shared_ptr<Template> effectRes;
        /// Measured on the first instance.
        std::optional<float> effectTime;
        /// The idle instances; the last is used first.
        std::vector<Ref<SceneObject>> effectTrans;
        std::vector<Ref<SceneObject>> playing;
    };

    void CreateEffctEntity(std::string_view effectPath) { effectsPoolDic.try_emplace(std::string(effectPath)); }
    static SceneObject* GetEffect(const std::string& effectPath, EffcetEntity& entity);
    SceneObject* _Play(std::string_view effectPath, SceneObject* parent, Vec3 localPosition, float time);

    std::map<std::string, EffcetEntity, std::less<>> effectsPoolDic;
};

}  // namespace yard
