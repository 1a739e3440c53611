#include <algorithm>

#include <fmt/format.h>

#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Palette.h"
#include "content/kit/Pictures.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/PaintText.h"
#include "games/ball/BallContainer.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"

namespace yard {
namespace {

using namespace TubeLayout;

/// The last numbered row of the ball table.
constexpr int kLastBallId = 40;
constexpr float kLidPictureHeight = 5.2f;
/// The share of the lid's picture, from its top, that is boards; the awning hangs beneath.
constexpr float kLidBoardsShare = 456.0f / 520;
/// In the lid's own space, whose origin stands at `kLidY` in the tube's.
constexpr float kLidMiddle = (kHeight - kLidPictureHeight) / 2 - kLidY;
constexpr float kLidTop = kLidMiddle + kLidPictureHeight / 2;
constexpr float kAwningTop = kLidTop - kLidPictureHeight * kLidBoardsShare;
/// Of the boards above the lid: less than the tubes' distance less the most that any screen sees beneath its tube.
constexpr float kBeyondHeight = 2;

constexpr Vec2 kSignSize{5.04f, 2.25f};
/// The shares of the sign's picture, from its top, where the nails end and the ropes beneath them meet the board.
constexpr float kSignNailsShare = 30.0f / 250;
constexpr float kSignBoardShare = 70.0f / 250;
constexpr float kSignNailsHeight = kSignSize.y * kSignNailsShare;
constexpr float kSignRopesHeight = kSignSize.y * (kSignBoardShare - kSignNailsShare);
constexpr float kSignBoardHeight = kSignSize.y * (1 - kSignBoardShare);
/// Where the sign may be no wider, the ropes grow to fill the band, up to this many times their length.
constexpr float kLongestRopes = 2.5f;
/// Over the board, from its middle.
constexpr Vec2 kSignWordsSize{3.95f, 0.99f};
constexpr float kSignWordsY = -0.065f;
constexpr IVec2 kSignWordsPixels{790, 198};
/// Between the sign and the heads-up display above it, and the awning beneath.
constexpr float kSignMargin = 0.1f;
/// Of the width that the screen shows.
constexpr float kWidestSignShare = 0.9f;
/// A band lower than this share of the sign leaves the boards bare, as on a phone of the designed shape; a band higher
/// than the sign shows it larger, up to this share.
constexpr float kLeastSignShare = 0.25f;
constexpr float kMostSignShare = 1.35f;

struct Skin {
    /// Of its folders and of its balls' pattern.
    std::string_view name;
    /// Beside the tube, on a screen wider than a phone's.
    Color surround;
    /// Changes the white number with its dark outline.
    void (*paint)(Material& material, Color hue);
    /// The words on the shop's sign, and their outline.
    Color signWords;
    Color signOutline;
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
    {"Classic", Rgb(0x96552a), nullptr, kit::kCoral, kit::kInk},
    {"Candy", Rgb(0xa32c5e), PaintCandy, Rgb(0xfffaf2), Rgb(0xa32c5e)},
    {"Night", Rgb(0x100b33), PaintNeon, Rgb(0xfff0fb), Rgb(0xff3fc4)},
};

/// Hangs the shop's sign on the boards that a screen taller than the design shows between the heads-up display and
/// the awning, as large as that band allows; where the band is too low, the boards stay bare.
class ShopSign final : public Component {
public:
    Wired<SceneObject> m_nails;
    Wired<SceneObject> m_ropes;
    Wired<SceneObject> m_board;

private:
    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // Where the band lies when the camera rests before this tube and the lid is lowered, so that the sign rides
        // with the tube and the lid when they move.
        const float distance = Object().Position().z - camera->Object().Position().z;
        const Vec2 half = camera->HalfView(distance);
        const float top = camera->ViewCenter(distance).y + half.y;
        const float beneathTheDisplay = top - 2 * half.y * camera->CoveredAtTop() - kLidY;
        const float low = kAwningTop + kSignMargin;
        const float height = beneathTheDisplay - kSignMargin - low;
        const float scale =
            std::min({kMostSignShare, height / kSignSize.y, 2 * half.x * kWidestSignShare / kSignSize.x});
        const bool fits = scale >= kLeastSignShare;
        for (SceneObject* part : Object().Children()) part->SetActive(fits);
        if (!fits) return;
        const float ropes = std::clamp(height / scale - kSignNailsHeight - kSignBoardHeight, kSignRopesHeight,
                                       kSignRopesHeight * kLongestRopes);
        const float whole = kSignNailsHeight + ropes + kSignBoardHeight;
        Object().SetLocalScale(scale);
        Object().SetLocalPosition({0, low + height / 2, 0});
        m_nails->SetLocalPosition({0, (whole - kSignNailsHeight) / 2, 0});
        m_ropes->SetLocalPosition({0, whole / 2 - kSignNailsHeight - ropes / 2, 0});
        m_ropes->SetLocalScale({1, ropes / kSignRopesHeight, 1});
        m_board->SetLocalPosition({0, (kSignBoardHeight - whole) / 2, 0});
    }
};

SpritePtr SignWords(const Skin& skin) {
    return Resources::Shared<Sprite>(fmt::format("2048Ball/Skin/{}/SignWords", skin.name), [&skin] {
        auto picture = std::make_shared<Texture>(kSignWordsPixels, WithAlpha(skin.signOutline, 0));
        picture->hasMipmaps = true;
        PaintText(*picture, "2048 BALLS", {Vec2(8), Vec2(kSignWordsPixels - 8)}, 150, skin.signWords,
                  {skin.signOutline, 12});
        return std::make_shared<Sprite>(picture);
    });
}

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

/// The rows of the picture between those shares of its height, counted from its top.
SpritePtr Rows(const SpritePtr& whole, float fromShare, float toShare) {
    auto rows = std::make_shared<Sprite>(*whole);
    const float height = whole->rect.Size().y;
    rows->rect.max.y = whole->rect.max.y - height * fromShare;
    rows->rect.min.y = whole->rect.max.y - height * toShare;
    return rows;
}

void BuildSign(const Skin& skin, SceneObject& root) {
    SceneObject& sign = root.AddChild("Sign");
    auto& hanging = sign.Add<ShopSign>();
    const SpritePtr art = SkinArt(skin, "Sign/Board");
    const auto part = [&](std::string name, float fromShare, float toShare, float height) -> SceneObject& {
        return AddSprite(sign, std::move(name), Rows(art, fromShare, toShare), {kSignSize.x, height}, BallDepth::Sign)
            .Object();
    };
    hanging.m_nails = part("Nails", 0, kSignNailsShare, kSignNailsHeight);
    hanging.m_ropes = part("Ropes", kSignNailsShare, kSignBoardShare, kSignRopesHeight);
    SceneObject& board = part("Board", kSignBoardShare, 1, kSignBoardHeight);
    AddSprite(board, "Words", SignWords(skin), kSignWordsSize, BallDepth::Sign, {0, kSignWordsY, -0.01f});
    hanging.m_board = board;
}

void BuildLid(const Skin& skin, SceneObject& root) {
    AddSprite(root, "Lid", SkinArt(skin, "Lid"), {kOuterWidth, kLidPictureHeight}, BallDepth::Lid, {0, kLidMiddle, 0});
    // The boards run on above, mirrored so that they meet without a seam, for the tallest screens, which see past the
    // top of the lid and would see the top edge of the tube's back there. No screen sees this far below its own tube,
    // so the tube beneath never shows them over this one's floor.
    AddSprite(root, "Beyond", Rows(SkinArt(skin, "Lid"), 0, kBeyondHeight / kLidPictureHeight),
              {kOuterWidth, kBeyondHeight}, BallDepth::Lid, {0, kLidTop + kBeyondHeight / 2, 0})
        .Object()
        .SetLocalScale({1, -1, 1});
    BuildSign(skin, root);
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
