// The application root: starts every manager, and moves the player between the activities.
#pragma once

#include <string>

#include "core/access/SingletonMono.h"
#include "gamedata/MainGameTypeDefine.h"

namespace yard {

class GameMgr : public SingletonMono<GameMgr> {
public:
    void InitGame();
    void InitScreenResolution();

    void Open2048Ball();
    void Open2048Hex();
    /// Loads the billiards tables and its record on the first visit.
    void OpenBilliards();
    /// Whether `OpenBuilding` would go anywhere.
    static bool CanOpenBuilding();
    /// `gameType` is the activity that the player leaves.
    void OpenBuilding(MainGameTypeDefine gameType);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnAppQuit() override;
    void OnDestroy() override;

    void _OpenFirstScene();
    void _OpenBuildingOrBall();
    Routine _LoadScene(std::string sceneName);

    bool m_isStarted = false;
};

}  // namespace yard
