#include <fmt/format.h>

#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Pictures.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "games/ball/BallContainer.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"

namespace yard {
namespace {

using namespace TubeLayout;

/// The last numbered row of the ball table.
constexpr int kLastBallId = 40;
constexpr float kLidPictureHeight = 5.2f;

struct Skin {
    /// Of its folders and of its balls' pattern.
    std::string_view name;
    /// Beside the tube, on a screen wider than a phone's.
    Color surround;
    /// Changes the white number with its dark outline.
    void (*paint)(Material& material, Color hue);
};

void PaintCandy(Material& material, Color) {
    material.SetColor("_NumberColor", material.GetColor("_OutlineColor"));
    material.SetColor("_OutlineColor", Rgb(0xfffaf2));
}

void PaintNeon(Material& material, Color hue) {
    material.SetColor("_Hue", glm::min(hue * 1.2f, 1.0f));
    material.SetColor("_EdgeColor", glm::mix(hue, kWhite, 0.55f));
}

constexpr Skin kSkins[] = {
    {"Classic", Rgb(0x96552a), nullptr},
    {"Candy", Rgb(0xa32c5e), PaintCandy},
    {"Night", Rgb(0x100b33), PaintNeon},
};

SpritePtr SkinArt(const Skin& skin, std::string_view part) {
    return kit::Art(fmt::format("2048Ball/Skin/{}/{}", skin.name, part));
}

MaterialPtr SkinMaterial(const Skin& skin, int ballId) {
    MaterialPtr material = BallMaterial(skin.name, BallHue(ballId), ballId);
    if (skin.paint) skin.paint(*material, BallHue(ballId));
    return material;
}

void BuildBackground(const Skin& skin, SceneObject& root) {
    AddSprite(root, "Back", SkinArt(skin, "Back"), {kOuterWidth, kHeight + 0.04f}, BallDepth::Back);
    // The gates belong to the scene, which moves them, but they wear the skin of the background behind them.
    const auto* tube = root.GetInParents<BallContainer>();
    if (!tube) return;
    for (const char* side : {"Left", "Right"}) {
        tube->m_animBottom->Object().Find(side)->GetInChildren<SpriteRenderer>()->sprite = SkinArt(skin, "Gate");
    }
    Camera::Main()->backgroundColor = skin.surround;
}

void BuildLid(const Skin& skin, SceneObject& root) {
    const float middle = (kHeight - kLidPictureHeight) / 2 - kLidY;
    AddSprite(root, "Lid", SkinArt(skin, "Lid"), {kOuterWidth, kLidPictureHeight}, BallDepth::Lid, {0, middle, 0});
    // The boards run on above, mirrored so that they meet without a seam, for the tallest screens, which see past the
    // top of the lid. Behind everything, so that the tube above, wherever it stands, hides them.
    AddSprite(root, "Beyond", SkinArt(skin, "Lid"), {kOuterWidth, kLidPictureHeight}, BallDepth::Beyond,
              {0, middle + kLidPictureHeight, 0})
        .Object()
        .SetLocalScale({1, -1, 1});
}

void RegisterSkin(const Skin& skin) {
    const std::string folder = fmt::format("2048Ball/Skin/{}", skin.name);
    RegisterTemplate(folder + "/Bg/Prefab/bg", [&skin](SceneObject& root) { BuildBackground(skin, root); });
    RegisterTemplate(folder + "/Bg/Prefab/topBg", [&skin](SceneObject& root) { BuildLid(skin, root); });
    for (int model = 1; model <= BallSpawner::m_maxPrefabCount; ++model) {
        RegisterTemplate(fmt::format("{}/Ball/Prefab/{}", folder, model), [&skin, model](SceneObject& root) {
            BuildBallBody(root, skin.name, Ball::RadiusOfModel(model), SkinMaterial(skin, 0));
        });
    }
    for (int id = 1; id <= kLastBallId; ++id) {
        Resources::Register<Material>(fmt::format("{}/Ball/Mat/ball_{}", folder, id),
                                      [&skin, id] { return SkinMaterial(skin, id); });
    }
}

}  // namespace

void RegisterBallSkins() {
    for (const Skin& skin : kSkins) RegisterSkin(skin);
}

}  // namespace yard
