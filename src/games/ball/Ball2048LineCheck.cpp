/*
 * Decides whether the current ball can be dropped, whether the run can go on and whether to warn
 * that the tube is filling up. The two run checks move a probe circle across the tube, one spot a
 * frame, and answer through a callback. Apart from them, a trigger zone below the drop row shows
 * the warning line while landed balls are in it. The overlap queries share one result buffer.
 */
#include "games/ball/Ball2048LineCheck.h"

#include <algorithm>

#include "engine/system/Time.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/WarningTipCheck.h"
#include "games/ball/balls/Ball.h"

namespace yard {
namespace {

constexpr float kWallGap = 0.1f;
constexpr float kRecheckSeconds = 0.1f;
// Passed as the welcome id when no ball is to count as room.
constexpr int kNoBallId = 0;

bool HoldsBall(std::span<Collider2D*> hits, int id) {
    return std::ranges::any_of(hits,
                               [id](const Collider2D* hit) { return Ball::Of(*hit) && Ball::Of(*hit)->id() == id; });
}

// A ball still falling through the zone does not count.
bool IsBoardBall(const Collider2D* collider) {
    const Ball* ball = Ball::Of(*collider);
    return ball && ball->HasLanded();
}

}  // namespace

// Goes from left to right in steps of one radius, which has to be above 0. With a width of 3 and a
// radius of 0.5 the count is 12, so i runs from 1 to 11: the first spot is -2.4, and the last,
// 2.6, is cut to 2.5.
std::vector<float> Ball2048LineCheck::ProbeSpots(float radius) {
    const int count = static_cast<int>(DropBallCtrller::m_width / radius * 2);
    // The last step may pass the point that the ball can be dragged to: a room found there, half in the wall, would
    // keep the run going with no place to drop.
    const float reach = DropBallCtrller::m_width - radius;
    std::vector<float> spots;
    for (int i = 1; i < count; ++i) {
        spots.push_back(std::min(radius * float(i) + kWallGap - DropBallCtrller::m_width, reach));
    }
    return spots;
}

void Ball2048LineCheck::OnWake() {
    // The scene's layout gives the distances once; later the probes and the line are placed by
    // them from the current ball's height.
    const float dropRow = m_resultCheckBall->Object().Position().y;
    m_warningDistance = dropRow - m_warningCheck->Object().Position().y;
    m_warningTipDistance = dropRow - m_warningTipCheck->Object().Position().y;
    m_warningLineDistance = dropRow - m_warningLine->Position().y;
    m_warningTipCheck->SetCallback([this](Collider2D& collider) { _OnZoneEnter(collider); },
                                   [this](Collider2D& collider) { _OnZoneExit(collider); });
}

bool Ball2048LineCheck::CanDropBall() {
    const Ball* ball = BallGameMgr::instance().currentBall();
    if (!ball || !ball->canDrop()) return false;
    if (ball->IsSpecial()) return true;
    const auto hits = _Overlaps(ball->circleCollider());
    // A single hit that is no ball, such as a wall, does not block the drop, and neither does
    // touching a ball with the same id.
    return hits.empty() || (hits.size() == 1 && !Ball::Of(*hits.front())) || HoldsBall(hits, ball->id());
}

void Ball2048LineCheck::CheckGameContinue(Answer callback) {
    // The earlier search has to end first, as both would move the same probe.
    m_continueRoutine.Cancel();
    const Ball* ball = BallGameMgr::instance().currentBall();
    if (!ball || ball->IsSpecial()) return callback(true);
    // The zone and the line span the tube, so they stay centred wherever the ball has been dragged.
    const Vec3 row = ball->Object().Position() * Vec3(0, 1, 1);
    m_warningTipCheck->Object().SetPosition(row - kUp * m_warningTipDistance);
    m_warningLine->SetPosition({row.x, row.y - m_warningLineDistance, m_warningLine->Position().z});
    m_continueRoutine =
        StartRoutine(_FindRoom(m_resultCheckBall, row, ball->radius(), ball->id(), std::move(callback)));
}

void Ball2048LineCheck::CheckGameWarning(Answer callback) {
    m_warningRoutine.Cancel();
    const Ball* ball = BallGameMgr::instance().currentBall();
    if (!ball || ball->IsSpecial()) return callback(false);
    // The x taken along here does not matter, since the search sets its own for each spot.
    const Vec3 row = ball->Object().Position() - kUp * m_warningDistance;
    // Only an empty spot counts here, not a ball with the same id, and the answer is turned round:
    // no room means a warning.
    m_warningRoutine = StartRoutine(_FindRoom(m_warningCheck, row, ball->radius(), kNoBallId,
                                              [callback = std::move(callback)](bool hasRoom) { callback(!hasRoom); }));
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine Ball2048LineCheck::_FindRoom(Ref<CircleCollider2D> probe, Vec3 row, float radius, int welcomeId,
                                     Answer callback) {
    probe->radius = radius;
    bool hasRoom = false;
    for (const float x : ProbeSpots(radius)) {
        probe->Object().SetPosition({x, row.y, row.z});
        // Waits between moving the probe and reading its overlaps, so eleven spots can take eleven
        // frames. The hits are read after the wait, as another query may refill the shared buffer
        // meanwhile.
        co_yield EndOfFrame();
        const auto hits = _Overlaps(*probe);
        // Keeps the last result on purpose: it stays false when no spot fits or when there are no
        // spots at all.
        if ((hasRoom = hits.empty() || HoldsBall(hits, welcomeId))) break;
    }
    callback(hasRoom);
}

// The span looks into m_hitResult and holds until the next query.
std::span<Collider2D*> Ball2048LineCheck::_Overlaps(Collider2D& collider) {
    return std::span(m_hitResult).first(collider.Overlap(m_contactFilter, m_hitResult));
}

void Ball2048LineCheck::_OnZoneEnter(Collider2D& collider) {
    // The clock starts when the zone stops being empty, not at each further entry.
    if (m_colliderIndex++ == 0) m_startTime = Time::Now();
    if (IsBoardBall(&collider)) m_warningLine->SetActive(true);
}

void Ball2048LineCheck::_OnZoneExit(Collider2D& collider) {
    // A line that is showing is looked at too: the ball that leaves last need not be the one that raised it.
    if (IsBoardBall(&collider) || m_warningLine->IsActive()) _RecheckZone();
    // The recheck above may just have set the count to 0, and this keeps it from falling to -1.
    m_colliderIndex = std::max(m_colliderIndex - 1, 0);
}

// When the hits include no landed ball, the line stays as it is.
void Ball2048LineCheck::_RecheckZone() {
    const auto hits = _Overlaps(m_warningTipCheck->boxCollider2D());
    if (hits.empty()) {
        m_warningLine->SetActive(false);
        m_colliderIndex = 0;
    } else if (std::ranges::any_of(hits, IsBoardBall)) {
        m_warningLine->SetActive(true);
    }
}

// Catches a ball that entered while falling and landed inside the zone, which raises no second
// entry. While the count is above 0 the zone is looked at again whenever more than 0.1 seconds
// have passed.
void Ball2048LineCheck::OnPhysicsStep() {
    if (m_colliderIndex == 0 || Time::Now() - m_startTime <= kRecheckSeconds) return;
    _RecheckZone();
    m_startTime = Time::Now();
}

}  // namespace yard
