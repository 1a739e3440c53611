// The building world's screen: upgrades, buffs, the guide, and the ways to other buildings and back to the games.
#pragma once

#include <array>
#include <memory>

#include "building/economy/GlobalOperater.h"
#include "building/economy/UpgradeTrack.h"
#include "core/events/GlobalEventDispatcher.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

// These names are only declared here, so code that uses their members, such as the .cpp, must
// include their own headers.
class BuildingTopUI;
class Button;
class ComplexParamBase;
class Guide4BuildingMainUI;
class Image;
class Material;
class Text;
class UIRect;
// Declared without its enumerators, which is enough to pass a step by value. An enum class with no
// stated base is an int, and the full definition must keep that base or the two declarations
// conflict.
enum class BuildingGuideDefine;

/// One of the three upgrade buttons.
struct WorkerLvBtnComp {
    Ref<Button> btn;
    Ref<Text> textLv;
    Ref<Text> textGold;
    Ref<Text> textGoldGray;
    Ref<Image> bgImg;
    Ref<SceneObject> bg;
    Ref<SceneObject> adbg;
    Ref<SceneObject> textRoot;
    Ref<SceneObject> grayTextRoot;
    Ref<SceneObject> redPoint;
};

// The short-buff offer runs in a window of its own, and its answer comes back as an event to
// OnShortBuffRet, not as a return value. The three upgrade buttons share the helpers that take a
// WorkerLvBtnComp, so a change to one of those helpers reaches all three.
class BuildingMainUIPanel : public BaseWindow {
public:
    BuildingMainUIPanel() : BaseWindow(WindowType::Normal) {}

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;
    void OnResume() override;

    void OnBtnSelect();
    void OnBtnGoTo2048();
    void OnBtnBackToBuilding();
    void OnBtnPrev();
    void OnBtnNext();
    void OnBtnNextBuilding();
    void OnBtnBackToHome();
    void OnClickScreen();
    void OnBtnShortBuff();
    void OnBtnLongBuff();
    void OnClickPlayBtnNormal();
    void OnBtnWorkerCountLv();
    void OnBtnWorkerAttrLv();
    void OnBtnGoldEarningLv();
    void OnClickWheelBtn();
    void OnClickSkinBtn();

    // The guide, which the overlay reports to.
    void OnClickGuide(BuildingGuideDefine step);
    void CheckGuideFinish();
    void OnClickPlayBtnGuide();

    Wired<BuildingTopUI> topUI;
    Wired<Guide4BuildingMainUI> guideOnBuildingMainUI;
    WorkerLvBtnComp _workerCntBtnComp;
    WorkerLvBtnComp _workerAttrBtnComp;
    WorkerLvBtnComp _goldEarningBtnComp;
    std::array<Ref<Image>, 3> shortBuffIcons;
    Wired<Text> shortBuffCountDownText;
    Wired<SceneObject> longBuffRoot;
    Wired<SceneObject> longBuffCountDownRoot;
    Wired<Text> longBuffDescText;
    Wired<Text> longBuffCountDownText;
    Wired<Button> btnSelect;
    Wired<Button> btnBackTo2048;
    Wired<Button> btnBack;
    Wired<Button> btnPrv;
    Wired<Button> btnNext;
    Wired<Button> btnNextBuilding;
    Wired<Button> btnHome;
    Wired<Button> btnClickScreen;
    Wired<Button> btnShortBuff;
    Wired<Button> btnLongBuff;
    Wired<Button> btnPlay;
    Wired<SceneObject> playArrowObj;
    Wired<Button> btnWheel;
    Wired<Button> btnSkin;
    Wired<UIRect> top;
    Wired<UIRect> left;
    Wired<UIRect> right;
    Wired<UIRect> bottom;

    /// 0 not started, −1 finished or not wanted, else the clock time at which the wait began.
    float lastCheckSoftGuideTime = 0;

private:
    // Private here, yet still reached through the base class: a virtual call checks access on the
    // type it is made through, not on the override.
    void OnFirstFrame() override;
    void OnFrame() override;

    void _BindButtons();
    void _ShowUnfinishedLook();
    void _HideBuildingControls();
    void _ApplyNavigation();
    // The caller passes the level, the maximum flag and the price, so this helper needs no
    // knowledge of which upgrade it draws.
    void _UpdateUpgradeTexts(const WorkerLvBtnComp& comp, int level, bool isMax, int gold);
    void _UpdateWorkerCntTexts();
    void _UpdateWorkerAttrTexts();
    void _UpdateGoldEarningTexts();
    void _UpdateUpgradeLook(const WorkerLvBtnComp& comp, CheckLevelUpState state);
    // The purchase is passed as a pointer to a member with no arguments, for example
    // &BuildingMainUIPanel::_BuyWorkerCount, so the three _Buy methods must keep that signature.
    void _OnUpgradeTap(CheckLevelUpState state, void (BuildingMainUIPanel::*buy)());
    void _BuyWorkerCount();
    void _BuyWorkerAttr();
    void _BuyGoldEarning();
    void _OpenMoreCoins();
    void _UpdateShortBuff(float dt);
    bool _ShortBuffStillWorks() const;
    void _ReloadShortBuffTimers();
    void _ShowShortBuffIcon();
    void _UpdateLongBuff();
    void _updateGuideState();
    void _UpdatePlayHint();
    void _SlideBottomFrom(float height);
    void _OpenEntryOffers();
    void _ChangeTo(int id);
    void OpenWheelFortune();
    void OnBuildingFinished();
    void OnShortBuffRet(const ComplexParamBase* param);
    // Each level event redraws the texts of its own button only; the other two stay as they are.
    void OnWorkerCountLvChanged() { _UpdateWorkerCntTexts(); }
    void OnWorkerAttrLvChanged() { _UpdateWorkerAttrTexts(); }
    void OnGoldEarningLvChanged() { _UpdateGoldEarningTexts(); }
    void OnGoldChanged() {}
    std::vector<std::pair<GlobalEvents, EventHandler>> _Listeners();

    float _shortBuffSurive = 0;
    float _shortBuffCD = 0;
    bool _shrotBuffActive = true;
    bool _shrotBuffWorking = false;
    // The panel starts with no short buff at work: this is none, the working flag is false and
    // both times are 0.
    BuildingShortBuffType _curWorkingBuff = BuildingShortBuffType::none;
    // No real count of stacks is −1, so the first comparison with a count sees a change, even when
    // that count is 0.
    int _oldLongBuffStacks = -1;
    bool _onBuildingFinishFlag = false;
    int _triggerAdsLv = 0;
    // A shared_ptr may hold a type that is only declared here, because its deleter is fixed where
    // the pointer is made.
    std::shared_ptr<Material> _grayMat;
    TaskHandle m_guideRecheck;
};

}  // namespace yard
