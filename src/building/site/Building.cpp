/*
 * Stands the model's elements under one root object and keeps the score of the work. Two counters
 * start at the saved progress: m_nextIdx for elements claimed and m_newxtAllocIdx for bricks
 * reserved. A placed element, whether made by AddBrike or flown in, passes through Recv, which
 * stands it, counts it, pays for it and raises the events. CreateBuilding restores earlier work
 * through _Stand alone, so that nothing is paid or counted twice.
 */
#include "building/site/Building.h"

#include "building/buffs/BuildGlobalBuffManager.h"
#include "building/data/BuildingDefine.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/save/BuildingGameData.h"
#include "core/GameEngine.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "core/pools/CollectionPool.h"
#include "engine/render/shapes/MergedMeshes.h"
#include "shell/effects/HUDCanvas.h"

namespace yard {
namespace {

constexpr float kFootprintMargin = 1.1f;
constexpr float kGridMargin = 1.5f;
constexpr float kDropGfxSeconds = 0.8f;
constexpr Vec3 kCoinTextRise{0, 1.5f, 0};

}  // namespace

void Building::CreateBuilding(const std::string& name, Vec3 pos, float dirY, int progress) {
    SceneObject& root = Hub().m_emptyGOPool.AllocEmptyGameObject(name);
    root.SetPosition(pos);
    root.SetEuler({0, dirY, 0});
    m_buildingObject = root;
    m_standing = root.GetOrAdd<MergedMeshes>();
    // The footprint and the grid are widened by their own margins; both must be ready before the
    // loop, because _Stand writes heights into the grid.
    m_aabb.SetBounds(m_buildingData->bounds * kFootprintMargin);
    m_grid.InitCellGrid(m_buildingData->bounds * kGridMargin);
    m_nextIdx = m_newxtAllocIdx = progress;

    m_currentY = 0;
    for (const BuildingElem& elem : m_buildingData->elemList) {
        if (root.ChildCount() >= progress) break;
        SceneObject* object = _MakeObject(elem);
        if (!object) continue;
        _Stand(*object, elem);
        m_currentY = std::max(m_currentY, object->Position().y);
    }
    // Sent once after the loop with the final height, rather than for each restored element.
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_BuildingYRise, m_currentY);
}

void Building::Release() {
    // All at once: the pool keeps but fifty objects, and goes with the scene.
    if (m_buildingObject) m_buildingObject->Destroy();
    m_buildingObject = nullptr;
}

int Building::GetCarryBrikeCount(int range) {
    // With 10 elements, 8 of them reserved, a range of 5 yields 2, and the next call yields 0.
    const int count = std::min(range, totalElem() - m_newxtAllocIdx);
    m_newxtAllocIdx += count;
    return count;
}

bool Building::AddBrike(int toIdx) {
    const BuildingElem* elem = BuildingDataUtil::GetBuildingElem(*m_buildingData, toIdx);
    if (!elem) return false;
    SceneObject* object = _MakeObject(*elem);
    if (!object) {
        CLog::LogError("idx {0} building res not find {1} ", toIdx,
                       BuildingDataUtil::GetElemPrefab(*m_buildingData, *elem));
        return false;
    }
    Recv(*object, toIdx);
    return true;
}

void Building::Recv(SceneObject& go, int toIdx) {
    const BuildingElem* elem = BuildingDataUtil::GetBuildingElem(*m_buildingData, toIdx);
    // The object already belongs to the building here, so an index without an element must still
    // give it back to the pool.
    if (!elem) return Hub().gameObjectPool.Recycle(go);
    _Stand(go, *elem);
    // Read only after _Stand, which moves the object from where it landed to its exact place in
    // the model.
    const Vec3 at = go.Position();
    Hub().GfxMgr.PlayGfx(BuildingDefine::dropBrikeGfx, {.offset = at, .euler = go.Euler(), .length = kDropGfxSeconds});

    auto& progress = BuildingGameData::instance();
    // Raised before the check for the finish below, which compares the new count with the total
    // and so fires on the last element.
    progress.setCurProgress(progress.curProgress() + 1);
    _Pay(at);

    auto& events = GlobalEventDispatcher::instance();
    // Only a new highest point is announced; an element at or below the current height changes
    // nothing.
    if (at.y > m_currentY) {
        m_currentY = at.y;
        events.dispatchEvent(GlobalEvents::e_BuildingYRise, m_currentY);
    }
    if (progress.curProgress() == totalElem()) events.dispatchEvent(GlobalEvents::e_FinishBuilding);
}

Vec3 Building::GetBrikePos(int idx) const {
    const BuildingElem* elem = BuildingDataUtil::GetBuildingElem(*m_buildingData, idx);
    return TransformPoint(elem ? elem->position : Vec3(0));
}

Vec3 Building::GetHitPoint(Vec3 src, Vec3 dest) const {
    auto hits = ListPool<Vec3>::alloc();
    // The box lives in the building's own space, so both ends are converted to it and the hit is
    // converted back.
    const bool crosses =
        m_aabb.Raycast(m_buildingObject->WorldToLocal(src), m_buildingObject->WorldToLocal(dest), hits);
    const Vec3 point = crosses ? TransformPoint(hits.front()) : src;
    // The list returns to the pool only after its first hit has been copied into point.
    ListPool<Vec3>::recycle(std::move(hits));
    return point;
}

SceneObject* Building::_MakeObject(const BuildingElem& elem) const {
    // Not entered in the pool, whose every purge would walk through all that stands.
    return Hub().gameObjectPool.Instantiate(BuildingDataUtil::GetElemPrefab(*m_buildingData, elem), true, false);
}

void Building::_Stand(SceneObject& object, const BuildingElem& elem) {
    PutInPlace(object, *m_buildingObject, elem);
    m_standing->Add(object);
    m_grid.UpdateCellY(object);
}

void Building::_Pay(Vec3 where) const {
    const int coins = Saturate::Multiply(GoldEarningLvManager::instance().GetEarningGold(1), m_buffs.GetGoldMultiple());
    GlobalOperater::AddCoin(coins);
    // The coins are already added, so without a canvas only the floating text is missing.
    if (const Ref<HUDCanvas> hud = HUDCanvas::instance()) {
        hud->AddHUDItem(BuildingDefine::goldHud, fmt::format("+{0}", coins), where, where + kCoinTextRise);
    }
}

}  // namespace yard
