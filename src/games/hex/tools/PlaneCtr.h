// The plane that lands on a piece now and then, and the mini planes that break the lowest pieces.
#pragma once

#include "core/access/SingletonMono.h"
#include "games/hex/ITouch.h"
#include "games/hex/board/Chess.h"

namespace yard {

class FlyToTarget;

class PlaneCtr : public SingletonMono<PlaneCtr>, public ITouch {
public:
    void Init();
    void RefreshTriggerPlaneNum();
    /// Puts back the plane that the save names.
    void CreateRecordPlane();
    /// At a round's end: may place a plane on `planeChess`.
    void RefreshPlane(StandingChess planeChess, bool isCombine);
    /// At the end of a long chain on a crowded board, a mini plane strikes by itself.
    void TriggerSinglePlane(int comboLv, StandingChess placedChess);
    /// The piece on cell `id` is leaving; a plane on it goes too.
    void CheckPlaneState(int id);
    /// Launches at the two lowest pieces: free on the first stage, for a video on the others.
    void TriggerPlane();
    /// Calls off the launch and the flights under way. A plane on its piece stays.
    void Stop();

    /// The plane, while it waits to be tapped.
    const SceneObject* WaitingPlane() const;

    void TouchBegin(Vec2 pos, SceneObject&) override { _startPos = pos; }
    void TouchEnd(Vec2 pos) override;

private:
    struct Target {
        StandingChess chess;
        Ref<SceneObject> aimEffect;
    };

    static Target _Aim(Chess* chess);
    static void _Spare(const Target& target);

    void CreatePlane(Chess& planeChess, bool isNearDeath);
    void CleanPlane();
    int& _RoundsTowardsShownKind() { return isDeadPlane ? nearDeathRoundNum : currentReadyPlaneNum; }
    void _ShowGuide();
    void _OnVideoAnswer(bool isEarned);
    void _ScalePlane(float scale);
    void TriggerMiniPlane();
    void TiggerPlane(const Target& target, FlyToTarget& miniPlane, bool isFirstSpring);

    Ref<SceneObject> Plane;
    Ref<FlyToTarget> miniPlaneOne;
    Ref<FlyToTarget> miniPlaneTwo;
    Ref<FlyToTarget> miniPlaneSingle;
    /// The piece that carries the plane.
    Ref<Chess> targetChess;
    Target chessOne;
    Target chesstwo;

    // Both count the rounds that had a merge.
    int currentReadyPlaneNum = 0;
    int nearDeathRoundNum = 0;
    int maxCombinePlaneCount = 10;
    bool isDeadPlane = false;
    /// A launch is under way.
    bool IsTouchPlane = false;
    /// The first plane is launched only through its guide.
    bool m_isFirstTriigerPlane = false;
    Vec2 _startPos{0};
    /// Owns the wait for a video.
    Owner m_launch;
};

}  // namespace yard
