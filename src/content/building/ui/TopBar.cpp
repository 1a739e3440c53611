/*
 * Builds the bar of level, coins and settings that the main window and the town list both place in
 * their top strip. TopBar adds the component to a new node, fills its fields and returns it for
 * the window to keep.
 */
#include "building/ui/BuildingTopUI.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "engine/system/Service.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/app/LaunchOptions.h"

namespace yard {

BuildingTopUI& TopBar(SceneObject& parent) {
    auto& bar = kit::Node(parent, "buildingTopUI").Add<BuildingTopUI>();
    SceneObject& root = bar.Object();

    SceneObject& level = kit::Node(root, "lvRoot", kit::TopLeft(150, -58), {236, 72});
    SceneObject& label = kit::Panel(level, "bg", {}, {236, 64}, WithAlpha(kit::kDim, 0.55f), 32);
    bar.lvTextRoot = label;
    bar.textLevel = kit::Outlined(label, "text", "lvl 1", {26, 14}, 30, kWhite, kit::kInk, 150);
    bar.imgExpFill = kit::FillBar(label, "fill", {26, -14}, {150, 20}, kit::Gold);
    kit::Icon(label, "star", "Star", kit::Left(6, 2), 70);
    // Lies at the same place as the badge and is 8 higher, so it covers the badge completely once
    // shown.
    auto& levelUp = kit::Button(level, "btnLevelUp", "LEVEL UP!", kit::Gold, {}, {236, 72}, "Star");
    kit::Pulse(kit::FaceOf(levelUp), 0.06f, 0.9f);
    bar.btnLevelUp = kit::Hidden(levelUp);

    SceneObject& gold = kit::Node(root, "goldRoot", kit::Top(54, -58), {230, 64});
    // The coins are a button in any case; the flag set below is read once, when the bar is built.
    bar.btnCmd = kit::MakeButton(gold);
    // With the console switched on, a tap on the coins opens it.
    bar.bindsConsole = Service<LaunchOptions>().hasConsole;
    SceneObject& pill = kit::Picture(gold, "bg", "Pill", {}, {230, 62}).Object();
    bar.goldIcon = kit::Icon(pill, "gold", "Coin", kit::Left(18, 2), 74);
    bar.textGold = kit::Label(pill, "text", "0", {22, 3}, 36, kit::kInk, 150);

    bar.btnSetting = kit::IconButton(root, "btnSetting", "Settings", kit::Secondary, kit::TopRight(-56, -58), 80);
    return bar;
}

}  // namespace yard
