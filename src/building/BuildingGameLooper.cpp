#include "building/BuildingGameLooper.h"

#include "building/save/BuildingSaveDataGetter.h"
#include "core/io/CLog.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Time.h"
#include "shell/effects/HUDCanvas.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void BuildingGameLooper::OnWake() {
    InstanceGetter<GameEngine>::setInstance(engine);
    engine.Init(*this);
    InstanceGetter<BuildingLogicWorld>::setInstance(logicWorld);
    InstanceGetter<C3DObjectManager>::setInstance(objMgr);
    InstanceGetter<C3DBrikeFactory>::setInstance(brikeFactory);
    // Whoever loads another scene without saying goodbye still ends the visit.
    Scenes::Unloading().Connect(*this, &BuildingGameLooper::Release);
}

void BuildingGameLooper::OnFirstFrame() {
    WindowMgr::instance().OpenUI(WindowAssetName::BuildingMainUI);
    logicWorld.Enter();
}

void BuildingGameLooper::OnFrame() {
    const float dt = Time::Delta();
    engine.BeginTick(dt);
    logicWorld.OnUpdate(dt);
    objMgr.OnUpdate(dt);
    engine.EndTick(dt);
}

void BuildingGameLooper::OnLateFrame() {
    const float dt = Time::Delta();
    engine.BeginLateTick(dt);
    logicWorld.OnLateUpdate(dt);
    objMgr.OnLateUpdate(dt);
    engine.EndLateTick(dt);
}

void BuildingGameLooper::OnAppPause(bool isPaused) {
    logicWorld.OnApplicationPause(isPaused);
    engine.OnApplicationPause(isPaused);
    BuildingSaveDataGetter::instance().Save();
    CLog::Log("Lopper.OnApplicationPause");
}

void BuildingGameLooper::Release() {
    if (!IsEnabled()) return;
    SetEnabled(false);
    CancelDelayedCalls();
    // By name: the home window may stand over the main window, and both belong to the building that is left.
    WindowMgr::instance().CloseAllNamed(WindowAssetName::BuildingGamesPanel);
    WindowMgr::instance().CloseAllNamed(WindowAssetName::BuildingMainUI);
    // The logic world goes first, while the services that it hands things back to are still there.
    logicWorld.Leave();
    InstanceGetter<BuildingLogicWorld>::setInstance(nullptr);
    objMgr.ClearAll();
    InstanceGetter<C3DObjectManager>::setInstance(nullptr);
    if (const Ref<HUDCanvas> hud = HUDCanvas::instance()) hud->Release();
    engine.Release();
    InstanceGetter<GameEngine>::setInstance(nullptr);
    brikeFactory.Clear();
    InstanceGetter<C3DBrikeFactory>::setInstance(nullptr);
    ObjPoolGCHolder::instance().GC();
}

void BuildingGameLooper::OnDestroy() {
    BuildingSaveDataGetter::instance().Save();
}

}  // namespace yard
