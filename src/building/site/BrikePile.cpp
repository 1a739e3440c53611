/*
 * Manages the pile's bricks by layout slot: it starts partly filled, hands bricks out to callers
 * and takes in those that a truck sends. Arriving objects are matched to their slot and brick
 * before anything is changed.
 */
#include "building/site/BrikePile.h"

#include "building/data/BuildingDefine.h"
#include "building/entity/C3DBrikeFactory.h"
#include "core/GameEngine.h"
#include "core/io/CLog.h"

namespace yard {
namespace {

constexpr float kSmokeSeconds = 0.5f;

}  // namespace

void BrikePile::Create(Vec3 pos, float dirY) {
    _MakeRoot();
    m_root->SetPosition(pos);
    m_root->SetEuler({0, dirY, 0});
}

void BrikePile::Fill(int partRaito) {
    // With 10 slots and a ratio of 3, the truck loads 10 / 3 = 3, so 7 are filled here.
    // Subtracting the rounded quotient makes the two add up to 10.
    if (m_root) _FillSlots(m_bd->totalElem() - m_bd->totalElem() / partRaito);
}

bool BrikePile::GetBrikes(int count, std::vector<C3DBrike*>& l) {
    if (brikeLeft() == 0) return false;
    // The count is fixed before the loop, since `brikeLeft` shrinks as bricks are taken; asking
    // for 5 with 3 left yields 3.
    for (int i = std::min(count, brikeLeft()); i > 0; --i) l.push_back(GetOneBrike());
    return true;
}

void BrikePile::Recv(SceneObject& go, int idx) {
    const BuildingElem* slot = BuildingDataUtil::GetBuildingElem(*m_bd, idx);
    if (!slot) return CLog::LogError("idx {0} is illegal", idx);
    C3DBrike* brike = InstanceGetter<C3DBrikeFactory>::instance()->QueryBrike(&go);
    if (!brike) return CLog::LogError("wild brike!!!");
    // A brick can arrive before `Create` was called; the pile then gets its root at the origin.
    if (!m_root) Create(Vec3(0), 0);
    _Put(*brike, *slot);
    Hub().GfxMgr.PlayGfx(BuildingDefine::dropBrikeSmokeGfx,
                         {.offset = go.Position(), .euler = go.Euler(), .length = kSmokeSeconds});
}

}  // namespace yard
