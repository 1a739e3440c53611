#include "content/building/ui/BuildingWindows.h"

#include "building/ui/BuildingState.h"
#include "content/kit/Kit.h"
#include "core/resources/MaterialManager.h"
#include "core/ui/BallAtlasMgr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yard {

void RegisterBuildingWindows() {
    RegisterTemplate("Building/UI/panel_building_main", BuildBuildingMainWindow);
    RegisterBuildingPopups();
    RegisterBuildingList();
    Resources::Register<Material>(MaterialDefine::UIGuide, [] { return Material::Make("Spotlight"); });
}

SceneObject& BuildingProgressWidget(SceneObject& parent, kit::Place place) {
    constexpr float kSide = 128;
    SceneObject& widget = kit::Node(parent, "BuildingState", place, Vec2(kSide));
    auto& state = widget.Add<BuildingState>();
    const std::string atlas(BallAtlasMgr::BallMainAtlas);
    state.m_imgBg = kit::Picture(widget, "bg", atlas + "/jianzao_anniu_blue", {}, Vec2(kSide));
    state.m_imgIcon = kit::Icon(widget, "icon", "Building", {0, 16}, kSide * 0.7f);
    state.m_txtProgress = kit::Outlined(widget, "progress", "0%", kit::Bottom(0, 4), 30, kWhite, kit::kInk, kSide);
    state.m_txtProgress->SetMarkup(true);
    state.m_upgradeTip = kit::RedDot(widget, "upgradeTip", kit::TopRight(-6, -6), 36).Object();
    auto bounce = std::make_shared<Clip>(1.2f, WrapMode::Loop);
    bounce->Scale("", {{0, Vec3(1)}, {0.3f, Vec3(1.1f)}, {0.6f, Vec3(1)}});
    state.m_animator = widget.Add<Animator>().AddState("bounce", bounce);
    return widget;
}

}  // namespace yard
