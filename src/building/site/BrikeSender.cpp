/*
 * Each brick in flight is a record in m_movingBrike: DoSend adds it, OnUpdate moves it by speed
 * times time, and _Land gives its object to the receiver or the pool. The caller has to run
 * OnUpdate until it returns true, and a receiver must outlive the bricks sent to it, since only a
 * bare pointer is kept.
 */
#include "building/site/BrikeSender.h"

#include "building/entity/MoveAgent.h"
#include "core/GameEngine.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr float kBrikeMoveSpeed = 20;

}  // namespace

void BrikeSender::DoSend(std::string_view prefabPath, Vec3 src, Vec3 dest, int idx, IBrikeRecver* recver) {
    if (SceneObject* go = Hub().gameObjectPool.Instantiate(prefabPath, true, false))
        DoSend(*go, src, dest, idx, recver);
}

void BrikeSender::DoSend(SceneObject& go, Vec3 src, Vec3 dest, int idx, IBrikeRecver* recver) {
    go.SetPosition(src);
    m_movingBrike.push_back({go, dest, Normalized(dest - src), idx, recver});
}

bool BrikeSender::OnUpdate(float dt) {
    for (auto i = std::ssize(m_movingBrike) - 1; i >= 0 && dt > 0; --i) {
        // A copy, because the erase below destroys the record that _Land still needs. Erasing
        // first also means Recv runs with this flight already gone, and walking backwards keeps
        // the remaining indices valid.
        const BrikeMoveInfo flight = m_movingBrike[i];
        const Vec3 from = flight.go->Position();
        const Vec3 to = from + flight.dir * kBrikeMoveSpeed * GameValueGetter::BUILDING_GAME_SPEED() * dt;
        if (MoveAgent::Reaches(from, to, flight.dest)) {
            m_movingBrike.erase(m_movingBrike.begin() + i);
            _Land(flight);
        } else {
            flight.go->SetPosition(to);
        }
    }
    return !isWorking();
}

void BrikeSender::Reset() {
    for (const BrikeMoveInfo& flight : m_movingBrike) Hub().gameObjectPool.Recycle(flight.go);
    m_movingBrike.clear();
}

void BrikeSender::_Land(const BrikeMoveInfo& flight) {
    flight.go->SetPosition(flight.dest);
    flight.recver ? flight.recver->Recv(*flight.go, flight.recvIdx) : Hub().gameObjectPool.Recycle(flight.go);
}

}  // namespace yard
