// The building under construction: it hands out its elements in order, and pays for each one that is placed.
#pragma once

#include "building/site/AABB2D.h"
#include "building/site/BuildingGrid.h"
#include "building/site/IBrikeRecver.h"

namespace yard {

class BuildGlobalBuffManager;
class MergedMeshes;

class Building final : public IBrikeRecver {
public:
    explicit Building(const BuildGlobalBuffManager& buffs) : m_buffs(buffs) {}

    /// With the first `progress` elements standing.
    void CreateBuilding(const std::string& name, Vec3 pos, float dirY, int progress);
    void Release();

    /// True while an element is unclaimed.
    bool HasWorkToDone() const { return m_nextIdx >= 0 && m_nextIdx < totalElem(); }
    /// Claims the next element; -1 when none is left.
    int GetNextIdx() { return HasWorkToDone() ? m_nextIdx++ : -1; }
    /// Reserves up to `range` elements for a worker to fetch bricks for. The superman claims without reserving.
    int GetCarryBrikeCount(int range);
    /// Makes the element's object and places it.
    bool AddBrike(int toIdx);
    void Recv(SceneObject& go, int toIdx) override;

    Vec3 TransformPoint(Vec3 pt) const override { return m_buildingObject->LocalToWorld(pt); }
    Vec3 GetBrikePos(int idx) const;
    /// Where the way from `src` to `dest` first crosses the edge of the footprint, on the ground; else `src`.
    Vec3 GetHitPoint(Vec3 src, Vec3 dest) const;
    void GetRandomPoints(std::vector<Vec3>& ret, int cnt) const { m_grid.GetRandomPoints(ret, cnt); }
    float currentY() const { return m_currentY; }
    int totalElem() const { return m_buildingData ? m_buildingData->totalElem() : 0; }

    /// Set before `CreateBuilding`.
    const BuildingData* m_buildingData = nullptr;

private:
    SceneObject* _MakeObject(const BuildingElem& elem) const;
    void _Stand(SceneObject& object, const BuildingElem& elem);
    void _Pay(Vec3 where) const;

    const BuildGlobalBuffManager& m_buffs;
    Ref<SceneObject> m_buildingObject;
    Ref<MergedMeshes> m_standing;
    int m_nextIdx = 0;
    int m_newxtAllocIdx = 0;
    float m_currentY = 0;
    AABB2D m_aabb;
    BuildingGrid m_grid;
};

}  // namespace yard
