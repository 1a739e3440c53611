/*
 * Builds the skins of the hexagon game: a backdrop that follows the camera and three hexagonal
 * trays for the board, the spawner and the target. The skins differ in colours and backdrop art
 * alone, so one builder serves them, and RegisterSkins registers it once per skin. An animator on
 * the root shrinks the trays away and brings them back, finding them by the names they are built
 * with.
 */
#include <fmt/format.h>

#include "content/hex/HexContent.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Template.h"
#include "engine/ui/text/PaintText.h"

namespace yard::hex {
namespace {

struct Skin {
    std::string_view name;
    Color frame;
    Color side;
    Color top;
    Color stud;
};

// The name is part of the backdrop's art path and of the template's path, so renaming a skin here
// changes both.
constexpr Skin kSkins[] = {
    {"Classic", Rgb(0xf2ab58), Rgb(0xb06a34), Rgb(0xfff6df), Rgb(0xffe27a)},
    {"Candy", Rgb(0xff7fb4), Rgb(0xc24a8a), Rgb(0xfff3f8), Rgb(0x8ff0e0)},
    {"Night", Rgb(0x8672f0), Rgb(0x4535a0), Rgb(0x2c2a68), Rgb(0xffe27a)},
};

/// Keeps its sprite far behind everything and over the whole view, wherever the camera goes.
class FarBackdrop final : public Component {
    void OnLateFrame() override {
        constexpr float kDistance = 200;
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // The view's full size over the sprite's, per axis; the object needs a SpriteRenderer with
        // a sprite. The larger ratio is used so that both axes are covered: ratios of 2 and 4 give
        // a scale of 4.04 with the spare hundredth.
        const Vec2 cover = 2.0f * camera->HalfView(kDistance) / Object().Get<SpriteRenderer>()->sprite->Size();
        Object().SetLocalScale(1.01f * std::max(cover.x, cover.y));
        Object().SetPosition(camera->Object().LocalToWorld(kForward * kDistance));
        Object().SetRotation(camera->Object().Rotation());
    }
};

/// A framed tray with its floor just behind z = 0; `turn` 30 gives it a flat top.
SceneObject& Tray(SceneObject& parent, std::string name, const Skin& skin, float y, float radius, float rim,
                  float turn) {
    const auto slab = [&](float slabRadius) {
        return MeshBuilder::Rounded(MeshBuilder::RegularPolygon(6, slabRadius, 90 + turn), slabRadius * 0.15f, 5);
    };
    MeshBuilder shape;
    // Larger z is farther back. The side slab peeps out below the frame as its thickness, shifted
    // by 0.55 * 0.8 + 0.1 = 0.54 on the board, and the floor lies in front of its slightly wider
    // border.
    shape.Prism(slab(radius), 0.1f, 0, {.at = {0, -0.55f * rim - 0.1f, 0.8f}, .color = skin.side})
        .Prism(slab(radius), 0.6f, 0.25f, {.at = {0, 0, 0.55f}, .color = skin.frame})
        .Prism(slab(radius - rim + 0.08f), 0.02f, 0, {.at = {0, 0.04f, 0.2f}, .color = skin.side})
        .Prism(slab(radius - rim), 0.02f, 0, {.at = {0, -0.03f, 0.14f}, .color = skin.top});
    shape.Sides(12);
    for (const Vec2 corner : MeshBuilder::RegularPolygon(6, radius * 0.962f - rim * 0.45f, 90 + turn)) {
        shape.Sphere(rim * 0.24f, {.at = {corner, 0.2f}, .color = skin.stud});
    }
    SceneObject& tray = parent.AddChild(std::move(name), {0, y, 0});
    tray.Add<MeshRenderer>(shape.Build(), Material::Shared("Matte"));
    return tray;
}

void AddTargetLabel(SceneObject& tray) {
    // The clear background has the outline's colour, so filtering does not bleed another colour
    // into the edges. At 256 by 80 it has the same ratio, 3.2, as the sprite's 3.84 by 1.2 and is
    // not stretched.
    auto label = std::make_shared<Texture>(IVec2(256, 80), WithAlpha(kit::kInk, 0));
    label->hasMipmaps = true;
    PaintText(*label, "TARGET", {Vec2(0), label->Size()}, 56, kWhite, {.outlineColor = kit::kInk, .outlineWidth = 7});
    tray.AddChild("Label", {0, -1.95f, -1.6f}).Add<SpriteRenderer>(std::make_shared<Sprite>(label), Vec2(3.84f, 1.2f));
}

// The open state makes the trays vanish and close brings them back. They shrink to 0.001 and not
// to 0, which would leave a transform without an inverse.
void AddBoardStates(Animator& animator) {
    auto open = std::make_shared<Clip>(2);
    auto close = std::make_shared<Clip>(0.4f);
    for (const char* tray : {"Target", "Spawner"}) {
        open->Scale(tray, {{0.3f, Vec3(1)}, {0.8f, Vec3(0.001f), Ease::InBack}});
        close->Scale(tray, {{0, Vec3(0.001f)}, {0.4f, Vec3(1), Ease::OutBack}});
    }
    // 240 degrees are four sixths of a turn, so the hexagon's outline ends up as it began, and
    // close can do without turning it back.
    open->Scale("Board", {{0.5f, Vec3(1)}, {1.9f, Vec3(0.001f), Ease::InBack}})
        .Euler("Board", {{0.5f, Vec3(0)}, {1.9f, {0, 0, -240}, Ease::InQuad}});
    close->Scale("Board", {{0, Vec3(0.001f)}, {0.4f, Vec3(1), Ease::OutBack}});
    animator.AddState("idle").AddState("open", open).AddState("close", close);
}

void BuildSkin(SceneObject& root, const Skin& skin) {
    SceneObject& backdrop = root.AddChild("Backdrop");
    backdrop.Add<SpriteRenderer>(kit::Art(fmt::format("Hex/{}/Backdrop", skin.name)))
        .SetMaterial(Material::Shared("Unlit"));
    backdrop.Add<FarBackdrop>();

    Tray(root, "Board", skin, kBoardY, 10.75f, 0.8f, 30);
    Tray(root, "Spawner", skin, kSpawnerY, 3.85f, 0.4f, 30);
    AddTargetLabel(Tray(root, "Target", skin, kTargetY + 0.25f, 2.45f, 0.34f, 0));
    AddBoardStates(root.Add<Animator>());
}

}  // namespace

void RegisterSkins() {
    for (const Skin& skin : kSkins) {
        // The skin can be captured by reference because kSkins lives as long as the program; a
        // copy local to the loop would be gone by the time the builder runs.
        RegisterTemplate(fmt::format("2048Hex/Skin/{}/Board", skin.name),
                         [&skin](SceneObject& root) { BuildSkin(root, skin); });
    }
}

}  // namespace yard::hex
