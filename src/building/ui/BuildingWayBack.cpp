/*
 * Leads the player out of the building world, choosing the target by the game that BuildingManager
 * holds in m_fromGame. For a game it leaves the building first and then opens that game; for home
 * it leaves the building running and puts a window over it.
 */
#include "building/ui/BuildingWayBack.h"

#include "building/BuildingManager.h"
#include "platform/BISDKMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard::BuildingWayBack {

void ToGame() {
    BuildingManager& buildings = BuildingManager::instance();
    BISDKMgr& analytics = BISDKMgr::instance();
    switch (buildings.m_fromGame) {
        case MainGameTypeDefine::e_Ball2048:
            analytics.TraceEvent(BIEventType::Enter2048, {"2048ball"});
            buildings.Exit();
            return GameMgr::instance().Open2048Ball();
        case MainGameTypeDefine::e_Hex:
            analytics.TraceEvent(BIEventType::Enter2048, {"hex"});
            buildings.Exit();
            return GameMgr::instance().Open2048Hex();
        case MainGameTypeDefine::e_Billiard: buildings.Exit(); return GameMgr::instance().OpenBilliards();
        case MainGameTypeDefine::e_Home:
            analytics.TraceEvent(BIEventType::Enter2048, {"home"});
            // Leaving the building would uncover nothing: the home window stands over it instead.
            return OpenHome();
        // For any other origin nothing is left and nothing opens, so the player stays in the
        // building.
        default: return;
    }
}

void OpenHome() {
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingGamesPanel);
}

}  // namespace yard::BuildingWayBack
