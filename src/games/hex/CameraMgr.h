// The hexagon scene's camera: its shake, its distance on a tall screen, and its dive after a stage win.
#pragma once

#include "core/access/SingletonMono.h"

namespace yard {

class Animator;
class Tween;

/// The camera hangs in a rig whose animator has the states "idle" and "win". The rig stands where the table does.
class CameraMgr : public SingletonMono<CameraMgr> {
public:
    void Shake();
    void ShowWinAni();
    /// Moves to that distance behind the place where the scene put the camera.
    Tween& StandBack(float distance, float seconds);
    /// Gives up whatever it was doing and looks at the table, from as far as the screen needs.
    void Frame(Vec3 tablePosition);
    /// For a screen whose shape has just become known.
    void FitScreen();

    Wired<Animator> _ani;
};

}  // namespace yard
