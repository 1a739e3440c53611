/*
 * Stages a visit to the building. Enter takes the camera rig from the pool, sets it to the
 * script's first view and hides the scenery; the two update calls then pass drags to the rig and
 * move it. Enter must come before the updates, FollowHeight and Celebrate, which use the rig or
 * the script without a check. The script is only pointed to, so it must outlive the visit. Leave
 * stops the effects, returns the rig and resets all state.
 */
#include "building/camera/BuildingShow.h"

#include "building/data/BuildingDefine.h"
#include "building/data/BuildingScriptData.h"
#include "building/site/Building.h"
#include "core/GameEngine.h"
#include "engine/animation/Tween.h"

namespace yard {
namespace {

constexpr Vec3 kSceneryHidingPlace{0, -5, 0};
constexpr float kSceneryRiseSeconds = 0.5f;
constexpr float kCelebrationAboveRoof = 0.5f;
constexpr Vec3 kConfettiOffset{-0.02f, -4.21f, 9.93f};
constexpr Vec3 kConfettiEuler{0, -5.4f, 0};
constexpr int kEarningGfxCount = 5;
constexpr float kEarningGfxSeconds = 3;

void StopAll(std::vector<int>& gfxIDs) {
    for (const int id : gfxIDs) Hub().GfxMgr.StopGfx(id);
    // Emptied so that a later call does not stop the same ids again.
    gfxIDs.clear();
}

}  // namespace

void BuildingShow::Enter(const BuildingScriptData& script) {
    m_script = &script;
    const Ref<SceneObject> rig = Hub().gameObjectPool.Instantiate(BuildingDefine::CAMERA, true, true);
    rig->SetPosition(script.cameraPos);
    m_camCtrl = rig->Get<BuildingCameraContral>();
    // Set at once, without a glide. The script's parser guarantees that there is a first view.
    m_camCtrl->SetCamPos(script.cameraInfos.front().offset, script.cameraInfos.front().euler);
    // A pooled rig may still be turning by itself after an earlier Celebrate.
    m_camCtrl->autoRotate = false;
    m_inputScroll.isActive = true;

    dynamicSceneObj = FindObject("C_dynamic");
    if (dynamicSceneObj) dynamicSceneObj->SetActive(false);
}

void BuildingShow::Leave() {
    // The effects and the rig must be dealt with before the reset below, which drops the ids and
    // the reference needed to reach them.
    StopAll(celebrateGfxIDs);
    StopAll(earningLevelUpGfxIDs);
    if (m_camCtrl) Hub().gameObjectPool.Recycle(m_camCtrl->Object());
    *this = {};
}

void BuildingShow::OnUpdate() {
    m_inputScroll.Update();
    // DoRotate marks the rig as turning whatever the delta, so a frame without a drag must not
    // reach it.
    if (m_inputScroll.DeltaX() != 0) m_camCtrl->DoRotate(m_inputScroll.DeltaX());
}

void BuildingShow::OnLateUpdate(float dt) {
    m_camCtrl->OnLateUpdate(dt);
}

void BuildingShow::FollowHeight(float height) {
    // Within one band the target stays the same, and FadeCamPos returns early once the camera is
    // there, so this can be called again and again.
    const Y2CameraInfo& band = m_script->CameraBand(height);
    m_camCtrl->FadeCamPos(band.offset, band.euler);
}

void BuildingShow::ShowScenery(bool rises) {
    if (!dynamicSceneObj) return;
    dynamicSceneObj->SetActive(true);
    if (!rises) return;
    // Read before the scenery is moved down, as it is the goal of the tween.
    const Vec3 place = dynamicSceneObj->Position();
    dynamicSceneObj->SetPosition(kSceneryHidingPlace);
    Tweens::Move(*dynamicSceneObj, place, kSceneryRiseSeconds);
}

void BuildingShow::Celebrate(const Building& building) {
    m_camCtrl->autoRotate = true;
    const Vec3 overRoof{m_script->buildPos.x, building.currentY() + kCelebrationAboveRoof, m_script->buildPos.z};
    // This effect is bound to the camera and follows it, so it stays in view while the rig turns;
    // the other one stays above the roof.
    const GfxOptions beforeCamera{
        .bindTo = m_camCtrl->cameraTransform(), .offset = kConfettiOffset, .euler = kConfettiEuler, .isFollow = true};
    celebrateGfxIDs = {Hub().GfxMgr.PlayGfx(BuildingDefine::celebrateGfx1, {.offset = overRoof}),
                       Hub().GfxMgr.PlayGfx(BuildingDefine::celebrateGfx2, beforeCamera)};
}

void BuildingShow::PlayEarningLevelUpGfx(const Building& building) {
    // Level-ups in quick succession replace each other's effects instead of piling them up.
    StopAll(earningLevelUpGfxIDs);
    std::vector<Vec3> points;
    building.GetRandomPoints(points, kEarningGfxCount);
    for (const Vec3 point : points) {
        const GfxOptions there{.offset = point, .length = kEarningGfxSeconds};
        earningLevelUpGfxIDs.push_back(Hub().GfxMgr.PlayGfx(BuildingDefine::earningLevelUpGfx, there));
    }
}

}  // namespace yard
