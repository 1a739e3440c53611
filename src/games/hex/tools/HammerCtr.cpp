/*
 * Turns a tap on a piece into one hammer blow while hammer mode is on. A touch remembers the piece
 * under it, a release that counts as a tap passes that piece to Strike, and Strike marks it,
 * starts the swing and announces the use. The blow lands later, from a timer. HexUI takes the
 * hammer off the count when it hears the UseHammer event.
 */
#include "games/hex/tools/HammerCtr.h"

#include <utility>

#include "core/io/CLog.h"
#include "gamedata/GameDataMgr.h"
#include "games/hex/CameraMgr.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

constexpr float kEffectSeconds = 4;

void LandBlow(StandingChess target) {
    AudioMgr::instance().PlayGameAudio(AudioAssetName::Broken);
    CameraMgr::instance().Shake();
    if (GameDataMgr::instance().CanVirbrate()) VirbrateHandler::MidVirbrate();
    // The piece may have gone during the swing; the sound and the shake still come, but nothing is
    // removed.
    if (!target) return;
    ChessBoardMgr::instance().RemoveStruckChess(*target);
    ChessBoardMgr::instance().SpringChess();
    target->Clean();
}

}  // namespace

void HammerCtr::TouchBegin(Vec2 pos, SceneObject& touchObj) {
    if (!_canUseHammer) return;
    _startPos = pos;
    _touchChess = touchObj.Get<Chess>();
    if (!touchObj.Get<Chess>()) CLog::LogError("{0} _chessCom is null ", touchObj.Name());
}

void HammerCtr::TouchEnd(Vec2 pos) {
    // Emptied on each release, even with the mode off, so a later touch cannot strike an old
    // piece.
    const StandingChess touched = std::exchange(_touchChess, {});
    if (_canUseHammer && IsTap(_startPos, pos)) Strike(touched);
}

void HammerCtr::Strike(StandingChess chess) {
    // A plane's aim sets isTargeted as well as an earlier blow, so a piece that is about to break
    // costs no hammer and leaves the mode on.
    if (!chess || chess->isTargeted) return;
    HexGameDataMgr& data = HexGameDataMgr::instance();
    data.setHexHummerUseCount(data.HexHummerUseCount() + 1);
    BISDKMgr::instance().TraceEvent(BIEventType::HexHammer);
    CleanChessWithHammer(*chess);
    HexGameEventMgr::instance().FireEvent(HexGameEventType::UseHammer);
    _canUseHammer = false;
}

void HammerCtr::CleanChessWithHammer(Chess& chess) {
    chess.isTargeted = chess.isHammered = true;
    HexGfxMgr::instance().PlayTinted(ConstData::HexHammerEft, chess.Object().Position(), chess.LvIndex, kEffectSeconds);
    HexTimer::New(ConstData::kHammerSwingSeconds, [target = StandingChess(&chess)] { LandBlow(target); });
}

}  // namespace yard
