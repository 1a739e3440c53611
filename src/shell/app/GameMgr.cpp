/*
 * Brings the game up once and then moves the player from one activity to the next. The first frame
 * initialises the managers in a fixed order and picks a scene from the launch options or, failing
 * that, from the save. Opening a ball, hex or billiards scene records the new location and starts
 * a routine that loads the scene behind a loading window, while the building is entered through
 * BuildingManager. The object outlives scene changes, so the routine can go on while scenes are
 * swapped under it. A flag set at the end of initialisation decides whether quitting may save.
 */
#include "shell/app/GameMgr.h"

#include "building/BuildingManager.h"
#include "building/economy/BuildingHosting.h"
#include "building/save/BuildingGameData.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "platform/PaymentMgr.h"
#include "platform/device/AndroidJavaObjectManager.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"
#include "shell/app/CustomQualitySetting.h"
#include "shell/app/LaunchOptions.h"
#include "shell/windows/LoadingUI.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr int kFrameRate = 60;
constexpr IVec2 kLowEndResolution{720, 1280};

}  // namespace

void GameMgr::OnWake() {
    Time::SetTargetFrameRate(kFrameRate);
    Screen::SetNeverSleep(true);
    Object().KeepAcrossScenes();
}

// The try covers the whole body, so a std::exception from any manager's Init ends as a FatalError
// carrying the same text. Frames of the scene load that come later run after this function has
// returned and are outside it.
void GameMgr::OnFirstFrame() try {
    InitGame();
    _OpenFirstScene();
} catch (const std::exception& error) {
    throw FatalError(error.what());
}

void GameMgr::InitGame() {
    BISDKMgr::instance().Init();
    GameDataMgr::instance().Init();
    CustomQualitySetting::instance().AutoSet();
    PaymentMgr::instance().Init();
    PaySDKMgr::instance().Init();
    IronSourceSDKMgr::instance().Init();
    AndroidJavaObjectManager::instance().Init();
    VirbrateHandler::Init();
    UIResourcesManager::instance().Init(*this);
    // Reads the device type from GameDataMgr, so it has to stay below that manager's Init.
    InitScreenResolution();
    BuildingManager::instance().Init();
    AudioMgr::instance().Init();
    // Must stay last: if an Init above throws, the flag remains false and OnAppQuit saves nothing.
    m_isStarted = true;
}

void GameMgr::InitScreenResolution() {
    if (GameDataMgr::instance().deviceQualityType() != DeviceQualityType::Low) return;
    // Both sides must exceed the limit. 1080x1920 drops to 720x1280, but 720x1600 is left alone
    // because its width is not greater than 720.
    if (glm::all(glm::greaterThan(Screen::Size(), kLowEndResolution))) Screen::SetResolution(kLowEndResolution);
}

// An activity named at launch wins over the save; `none` and unlisted values fall through to the
// check below.
void GameMgr::_OpenFirstScene() {
    switch (Service<LaunchOptions>().firstScene) {
        case MainGameTypeDefine::e_Hex: return Open2048Hex();
        case MainGameTypeDefine::e_Home: return _OpenBuildingOrBall();
        case MainGameTypeDefine::e_Ball2048: return Open2048Ball();
        case MainGameTypeDefine::e_Billiard: return OpenBilliards();
        default: break;
    }
    // Both conditions are needed: a player with a game record but a tapBuildingGuide of 0 still
    // starts in the ball game.
    const bool knowsBuildingWorld =
        BallGamDataMgr::instance().HasGameRecord() && GameDataMgr::instance().gameData().tapBuildingGuide() != 0;
    knowsBuildingWorld ? _OpenBuildingOrBall() : Open2048Ball();
}

// A building that cannot be entered would leave the player before an empty screen.
void GameMgr::_OpenBuildingOrBall() {
    // No activity has been left at this point; passing e_Ball2048 means the entry is traced as
    // EnterBuild.
    CanOpenBuilding() ? OpenBuilding(MainGameTypeDefine::e_Ball2048) : Open2048Ball();
}

void GameMgr::Open2048Ball() {
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Ball2048);
    StartRoutine(_LoadScene("2048Ball"));
}

void GameMgr::Open2048Hex() {
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Hex);
    StartRoutine(_LoadScene("2048Hex"));
}

void GameMgr::OpenBilliards() {
    // Comes first, so if it throws, the location is unchanged and no load has begun.
    BilliardsCaster::Prepare();
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Billiard);
    StartRoutine(_LoadScene("Billiards"));
}

bool GameMgr::CanOpenBuilding() {
    return BuildingManager::instance().CanChangeBuildingSceneTo(BuildingGameData::instance().curLvID());
}

void GameMgr::OpenBuilding(MainGameTypeDefine gameType) {
    // Asked again here because this method is public and a caller may not have checked.
    if (!CanOpenBuilding()) return;
    BuildingManager::instance().EnterBuindingGame(BuildingGameData::instance().curLvID(), gameType);
    // Entering from any other activity, such as billiards, traces no event.
    if (gameType == MainGameTypeDefine::e_Ball2048) BISDKMgr::instance().TraceEvent(BIEventType::EnterBuild, {"Home"});
    if (gameType == MainGameTypeDefine::e_Hex) BISDKMgr::instance().TraceEvent(BIEventType::HexEnterBuild, {"Home"});
}

// The name is taken by value because the coroutine outlives the caller's temporary string; a
// reference would dangle after the first yield.
Routine GameMgr::_LoadScene(std::string sceneName) {
    const Ref<LoadingUI> loading = WindowMgr::instance().OpenUI<LoadingUI>(WindowAssetName::LoadingUI);
    const auto load = Scenes::LoadAsync(sceneName);
    for (bool isDone = false; !isDone;) {
        // Read once per pass, so the pass that sees the end shows 1 and still yields a frame
        // before the window closes. The window is tested at each use, as it may be gone by then.
        isDone = load->isDone;
        if (loading) loading->SetProgress(isDone ? 1 : load->progress);
        co_yield NextFrame();
    }
    // Its own, and not whichever loading window was opened first.
    if (loading) loading->Close();
}

void GameMgr::OnAppQuit() {
    // Before the stored record has been read, saving would replace it with an empty one.
    if (m_isStarted) BuildingHosting::instance().OnGameQuit();
}

void GameMgr::OnDestroy() {
    AndroidJavaObjectManager::instance().Dispose();
    VirbrateHandler::Dispose();
}

}  // namespace yard
