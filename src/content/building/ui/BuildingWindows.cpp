/*
 * Registers the building windows and the guide's spotlight material, and offers
 * ShowBuildingProgress to other screens that carry a building button, such as the billiards one.
 */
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

// Turns a finished button into a progress display by reusing its own parts. The face must already
// have an Image, as it is dereferenced unchecked, and the red dot and animator are added to it.
BuildingState& ShowBuildingProgress(kit::KitButton& button) {
    SceneObject& face = kit::FaceOf(button);
    auto& state = face.Add<BuildingState>();
    state.m_imgBg = *face.Get<Image>();
    state.m_imgIcon = kit::IconOf(button);
    state.m_txtProgress = kit::LabelOf(button);
    state.m_txtProgress->SetMarkup(true);
    state.m_upgradeTip = kit::RedDot(face, "upgradeTip", kit::TopRight(-2, -2), 30).Object();
    // Swells to 1.1 and settles within 0.6 seconds, then rests for the other half of each loop.
    auto bounce = std::make_shared<Clip>(1.2f, WrapMode::Loop);
    bounce->Scale("", {{0, Vec3(1)}, {0.3f, Vec3(1.1f)}, {0.6f, Vec3(1)}});
    state.m_animator = face.Add<Animator>().AddState("bounce", bounce);
    return state;
}

}  // namespace yard
