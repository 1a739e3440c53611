// Hammer mode: a tap on a placed piece breaks it.
#pragma once

#include "core/access/Singleton.h"
#include "games/hex/ITouch.h"
#include "games/hex/board/Chess.h"

namespace yard {

class HammerCtr : public Singleton<HammerCtr>, public ITouch {
public:
    void UseHammer(bool val) { _canUseHammer = val; }
    bool CanUserHammer() const { return _canUseHammer; }

    void TouchBegin(Vec2 pos, SceneObject& touchObj) override;
    void TouchEnd(Vec2 pos) override;
    /// Spends a hammer on the piece and ends hammer mode, unless the piece is on its way out anyway.
    void Strike(StandingChess chess);
    /// The swing, and the blow if the piece is still there by then.
    void CleanChessWithHammer(Chess& chess);

private:
    StandingChess _touchChess;
    bool _canUseHammer = false;
    Vec2 _startPos{0};
};

}  // namespace yard
