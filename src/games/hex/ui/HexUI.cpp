/*
 * Keeps the counters, the tool buttons and the sliding bars in step with the run. OnFirstFrame
 * wires the buttons and the game events, and UpdateUI rereads the figures from the data managers,
 * so the window holds no copy of its own. The two tools are paid for differently: a refresh is
 * taken off the count at the press, a hammer only when HammerCtr fires UseHammer. With none left,
 * a press offers a video instead, and UpdateHexUI redraws the window after the reward.
 */
#include "games/hex/ui/HexUI.h"

#include "core/helpers/Util.h"
#include "core/helpers/Utility.h"
#include "core/io/CLog.h"
#include "engine/animation/Tween.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "games/hex/CameraMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexGameMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/HammerCtr.h"
#include "meta/offers/AdTipUI.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/Game2048MenuUI.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kDesignRatio = 1280.0f / 720;
// Height over width: 1920 by 1080 gives 1.78 and is not tall, while 2340 by 1080 gives 2.17 and
// passes both limits.
constexpr float kTallRatio = 1.8f;
constexpr float kVeryTallRatio = 2.1f;
constexpr float kVeryTallToolLift = 25;
constexpr float kShortScreenMaskScale = 1.1f;
constexpr float kTopAway = 600;
constexpr float kBottomAway = -900;
constexpr float kSlideSeconds = 1;

// With 3 left the counter reads x3 and the marker is hidden; at 0 the text is empty and the marker
// shows that a press leads to a video.
void ShowToolCount(int count, Text& counter, SceneObject& videoMarker) {
    counter.SetText(count > 0 ? "x" + std::to_string(count) : "");
    videoMarker.SetActive(count <= 0);
}

void OfferVideo(std::string_view icon, std::string placement, std::function<void()> grant) {
    // Both values are moved into the callback, because the answer may come after this function has
    // returned. The grant runs only for an earned video, and before the event, so the redraw
    // already sees the new count.
    AdTipUI::AskUnlessAdsAreOn(icon, [placement = std::move(placement), grant = std::move(grant)] {
        IronSourceSDKMgr::instance().ShowRewardVideo(placement, [grant](bool isEarned) {
            if (!isEarned) return;
            grant();
            HexGameEventMgr::instance().FireEvent(HexGameEventType::UpdateHexUI);
        });
    });
}

void Slide(SceneObject& bar, float y) {
    // Ends an earlier slide first, or two would pull the bar to different heights when a stop
    // closely follows a won stage.
    Tweens::KillAll(bar);
    Tweens::LocalMove(bar, kUp * y, kSlideSeconds);
}

}  // namespace

void HexUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    UpdateUI();
}

void HexUI::OnFirstFrame() {
    m_btnMenu->onClick.Connect(*this, [this] { m_menuUI->Open(); });
    m_btnSetting->onClick.Connect(*this, [] { WindowMgr::instance().OpenUI(WindowAssetName::SettingUI); });
    m_btnShop->onClick.Connect(*this, [] { WindowMgr::instance().OpenUI(WindowAssetName::SkinShopUI); });
    m_btnBuilding->onClick.Connect(*this, [] { HexGameMgr::instance().EnterHome(); });
    m_btnHammer->onClick.Connect(*this, &HexUI::OnBtnHammer);
    m_btnRefresh->onClick.Connect(*this, &HexUI::OnBtnRefresh);

    HexGameEventMgr& bus = HexGameEventMgr::instance();
    bus.AttachEvent(HexGameEventType::UpdateHexUI, {this, &HexUI::UpdateUI});
    bus.AttachEvent(HexGameEventType::UseHammer, {this, &HexUI::_OnHammerUsed});
    bus.AttachEvent(HexGameEventType::GameLevelUp, {this, &HexUI::_OnStageWin});
    bus.AttachEvent(HexGameEventType::RunStopped, {this, &HexUI::_OnRunStopped});

    // HammerCtr keeps its mode outside this window, so the mode is set here together with the
    // masks and not assumed to be off.
    _SetHammerMode(false);
    if (HexGameDataMgr::instance().IsFirstEnterGame()) {
        WindowMgr::instance().OpenUI(WindowAssetName::HexFirstEnterGuideUI);
    }
    AdapterScreen();
}

void HexUI::AdapterScreen() {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const bool isTall = HexGameDataMgr::instance().IsSpecialScreen = ratio >= kTallRatio;
    CameraMgr::instance().FitScreen();
    BlackMask->SetLocalScale({1, isTall ? 1 : kShortScreenMaskScale, 1});

    // The canvas is never shorter than its design, whatever the screen.
    const float stretch = std::max(ratio / kDesignRatio, 1.0f);
    const float lift = ratio >= kVeryTallRatio ? kVeryTallToolLift : 0;
    for (UIRect* tool : {&m_btnHammer->GetRect(), &m_btnRefresh->GetRect()}) {
        // Scales the place the tool has now, so a second run would move it again. At 2340 by 1080
        // the stretch is 2.167 / 1.778 = 1.219, and a tool at y 200 goes to about 269 with the
        // lift of 25.
        tool->SetAnchoredPosition({tool->AnchoredPosition().x, tool->AnchoredPosition().y * stretch + lift});
    }
}

void HexUI::UpdateUI() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const GlobalGameData& player = GameDataMgr::instance().gameData();
    m_txtCurLevel->SetText(std::to_string(data.ScoreLevel()));
    m_txtNextLevel->SetText(std::to_string(PlayerLevel::After(data.ScoreLevel())));
    m_txtCoin->SetText(Util::ConverteInt2LargeNumString(player.coin()));
    m_txtDiamond->SetText(Util::ConverteInt2LargeNumString(player.diamond()));
    m_txtScore->SetText(Utility::ConvertIntToString(data.Score()));
    // The running score shows as the best as soon as it passes the stored one.
    m_txtBestScore->SetText(std::to_string(std::max(data.BestScore(), data.Score())));
    m_imgExp->SetFillAmount(data.ExpAmount());
    UpdateHummerUI();
    UpdateRefreshUI();
}

void HexUI::UpdateHummerUI() {
    ShowToolCount(HexGameDataMgr::instance().HexHummerCount(), *m_txtHammerCnt, *m_HammerWatchVideo);
}

void HexUI::UpdateRefreshUI() {
    ShowToolCount(HexGameDataMgr::instance().HexRefreshCount(), *m_txtRefreshCnt, *m_RefreshWatchVideo);
}

void HexUI::OnBtnHammer() {
    if (!ChessSpawner::instance().CanUseProp()) return;
    HexGameDataMgr& data = HexGameDataMgr::instance();
    if (data.HexHummerCount() <= 0) {
        // The reward only fills the count; the player presses again to enter hammer mode.
        return OfferVideo("chuizi", IronSourceSDKMgr::RewardVideo_Hexhammer,
                          [&data] { data.setHexHummerCount(data.HexHummerCount() + data.AddHammerNum); });
    }
    CLog::Log("use HammerProp");
    // A second press leaves the mode, and costs nothing, since the count drops only in
    // _OnHammerUsed.
    const bool isOn = !HammerCtr::instance().CanUserHammer();
    _SetHammerMode(isOn);
    if (isOn) AudioMgr::instance().PlayGameAudio(AudioAssetName::Hammer);
}

void HexUI::OnBtnRefresh() {
    if (!ChessSpawner::instance().CanUseProp()) return;
    HexGameDataMgr& data = HexGameDataMgr::instance();
    if (data.HexRefreshCount() <= 0) {
        return OfferVideo("chongzhi", IronSourceSDKMgr::RewardVideo_Hexswitch,
                          [&data] { data.setHexRefreshCount(data.HexRefreshCount() + data.AddRefreshNum); });
    }
    CLog::Log("use RefreshProp");
    ChessSpawner::instance().RefreshUnplacedChess();
    data.setHexRefreshUseCount(data.HexRefreshUseCount() + 1);
    data.setHexRefreshCount(data.HexRefreshCount() - 1);
    BISDKMgr::instance().TraceEvent(BIEventType::HexSwitch);
    UpdateRefreshUI();
}

// Sets the flag and both objects together, so the screen does not show a mode that taps do not
// follow.
void HexUI::_SetHammerMode(bool isOn) {
    HammerCtr::instance().UseHammer(isOn);
    HammerMask->SetActive(isOn);
    CancleHammer->SetActive(isOn);
}

// Answers the event that Strike fires at the start of the swing, so the hammer is spent even if
// the piece has gone when the blow is due.
void HexUI::_OnHammerUsed() {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    _SetHammerMode(false);
    data.setHexHummerCount(data.HexHummerCount() - 1);
    UpdateHummerUI();
}

// A stop can come in hammer mode or with the bars away after a won stage; both are put back.
void HexUI::_OnRunStopped() {
    _SetHammerMode(false);
    _SlideBars(false);
}

void HexUI::_SlideBars(bool isAway) {
    // At 0 a bar is in its place; 600 lifts the top one away and -900 lowers the bottom one.
    Slide(*Top, isAway ? kTopAway : 0);
    Slide(*Bottom, isAway ? kBottomAway : 0);
}

}  // namespace yard
