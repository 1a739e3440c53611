// The components by which an effect takes the colour of a piece's level.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class Material;
class ParticleSystem;
class Renderer;
class TrailRenderer;

class LevelTint : public Component {
public:
    virtual void SetColor(int lvIndex) = 0;
};

/// Does nothing without an effect, or for one that has no tint.
void Tint(SceneObject* effect, int lvIndex);

class ComboEffect : public LevelTint {
public:
    void SetColor(int lvIndex) override;

    std::vector<Ref<ParticleSystem>> particle;
};

class AimChessStartEffect : public LevelTint {
public:
    void SetColor(int lvIndex) override;

    Wired<TrailRenderer> lineRender;
};

class ComboRenderEffect : public AimChessStartEffect {
public:
    void SetColor(int lvIndex) override;

    Wired<ParticleSystem> particle;
};

/// Keeps the alphas that its template gave it.
class ReviveEffect : public LevelTint {
public:
    static constexpr char colorName[] = "_TintColor";

    void SetColor(int lvIndex) override;

    Wired<Renderer> render;
    std::vector<Ref<ParticleSystem>> particles;
};

/// Shards in the colour of the piece that broke.
class HammerEffect : public LevelTint {
public:
    void SetColor(int lvIndex) override;

    std::vector<Ref<Renderer>> rends;
    std::shared_ptr<Material> chessMateria;

protected:
    void OnWake() override;
};

/// The same with a material of its own, since several break at once.
class PlaneBlockEffect : public HammerEffect {
private:
    void OnWake() override;
};

}  // namespace yard
