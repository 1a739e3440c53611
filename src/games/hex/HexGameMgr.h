// The hexagon scene's controller: starts the scene's parts, and begins, ends and leaves a run.
#pragma once

#include "core/access/SingletonMono.h"
#include "core/events/Args.h"

namespace yard {

class HexGameMgr : public SingletonMono<HexGameMgr> {
public:
    void ReStartGame(bool isBackHome);
    void ReplayGame() { ReStartGame(false); }
    /// Loads no scene: the caller moves the player on.
    void Exit();
    void EnterHome();
    /// True gives back the gravity that the scene found; false sets the game's own.
    void ResumeGravity(bool val);
    void CleanAllHex();
    void CleanSomeHex();
    void RefreshSkin();

private:
    void OnWake() override;
    void OnDestroy() override { _Release(); }
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override { _SaveBoard(); }

    void OnScoreLevelUp();
    void OnGameOver(const Args& param) { ReStartGame(param.Get<bool>(0)); }
    void OnHexClear();
    void ClearHexCallback(bool result);
    void UseNewSkin() { RefreshSkin(); }

    void _AttachEvents();
    void _DetachEvents();
    void _SaveBoard() const;
    void _StopRun();
    void _Release();

    Vec3 _originalGravity{0};
    Vec3 _targetGravity{0, 0, 98};
    /// From the end of the scene's start until the player leaves.
    bool m_isPlaying = false;
};

}  // namespace yard
