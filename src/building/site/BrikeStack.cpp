/*
 * Bricks come from C3DBrikeFactory, hang under m_root in the layout's slots, and leave in reverse
 * order from the back of m_brikeList. The root has to exist before _FillSlots or _Put, and m_bd
 * before _FillSlots.
 */
#include "building/site/BrikeStack.h"

#include "building/economy/GlobalOperater.h"
#include "building/entity/C3DBrikeFactory.h"
#include "core/GameEngine.h"

namespace yard {

C3DBrike* BrikeStack::GetOneBrike() {
    if (m_brikeList.empty()) return nullptr;
    C3DBrike* top = m_brikeList.back();
    m_brikeList.pop_back();
    // Detached, so the brick no longer follows the root or depends on it.
    top->GetGameObject()->SetParent(nullptr);
    return top;
}

void BrikeStack::DeleteOneBrike() {
    if (C3DBrike* top = GetOneBrike()) RecycleBrike(*top);
}

void BrikeStack::RecycleBrike(C3DBrike& brike) {
    InstanceGetter<C3DBrikeFactory>::instance()->Recycle(brike);
}

void BrikeStack::OnGoldBrike(bool golden) {
    for (C3DBrike* brike : m_brikeList) brike->SetGolden(golden);
}

void BrikeStack::Release() {
    while (!m_brikeList.empty()) DeleteOneBrike();
    // The root goes last, when no brick hangs under it; the exchange leaves m_root null, so a
    // second Release does nothing.
    if (m_root) Hub().m_emptyGOPool.RecycleEmptyGameObject(std::exchange(m_root, nullptr));
}

void BrikeStack::_MakeRoot() {
    m_root = Hub().m_emptyGOPool.AllocEmptyGameObject("BrikePile");
}

void BrikeStack::_FillSlots(int count) {
    // Count must lie between 0 and the number of slots, as first() does not check it.
    for (const BuildingElem& slot : std::span(m_bd->elemList).first(count)) {
        const std::string& prefab = BuildingDataUtil::GetElemPrefab(*m_bd, slot);
        if (C3DBrike* brike = InstanceGetter<C3DBrikeFactory>::instance()->Create(prefab)) _Put(*brike, slot);
    }
}

void BrikeStack::_Put(C3DBrike& brike, const BuildingElem& slot) {
    brike.SetGolden(GlobalOperater::goldBrikeFlag());
    PutInPlace(*brike.GetGameObject(), *m_root, slot);
    m_brikeList.push_back(&brike);
}

}  // namespace yard
