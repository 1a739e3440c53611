/*
 * Loads bricks onto a truck and, once `DoSend` names a receiver, launches them one at a time from
 * `OnUpdate`. `BrikeSender` carries those in flight, so an empty truck is not yet a finished one.
 */
#include "building/site/BrikePileOnTruck.h"

#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr float kSendInterval = 0.05f;

}  // namespace

void BrikePileOnTruck::Create(int partRaio) {
    Release();
    _MakeRoot();
    // Integer division: 10 slots at a ratio of 3 load 3 bricks.
    _FillSlots(m_bd->totalElem() / partRaio);
}

void BrikePileOnTruck::DoSend(IBrikeRecver& recver, int firstSlot) {
    m_brikeRecver = &recver;
    _curToIdx = firstSlot;
}

bool BrikePileOnTruck::OnUpdate(float dt) {
    _holdSendTime -= dt;
    if (m_brikeRecver && brikeLeft() > 0 && _holdSendTime <= 0) _SendOne();
    // The sender comes first in the condition so that it is updated every time, even while bricks
    // remain on the truck.
    return m_brikeSender.OnUpdate(dt) && brikeLeft() == 0;
}

void BrikePileOnTruck::Release() {
    m_brikeSender.Reset();
    m_brikeRecver = nullptr;
    BrikeStack::Release();
}

void BrikePileOnTruck::_SendOne() {
    const Vec3 dest = m_brikeRecver->TransformPoint(m_bd->elemList.at(_curToIdx).position);
    SceneObject& brike = *GetOneBrike()->GetGameObject();
    // The brick gets the current slot, and the index then moves on for the next one.
    m_brikeSender.DoSend(brike, brike.Position(), dest, _curToIdx++, m_brikeRecver);
    // At game speed 2 the wait is 0.025 seconds; at most one brick leaves per update, however long
    // the update was.
    _holdSendTime = kSendInterval / GameValueGetter::BUILDING_GAME_SPEED();
}

}  // namespace yard
