/*
 * Builds the town's popups: the choice of a short boost, the welcome back, the level-up, and two
 * answers to a lack of coins. Each builder adds its panel component to the root, lays out a dialog
 * card of one common size and stores the buttons and changing texts in the component. The texts
 * hold only starting values such as "0", which the panel has to replace. CoinAmount is shared by
 * the popups that pay out coins, and RegisterBuildingPopups makes all the builders known by
 * template name.
 */
#include "building/ui/BuildingHostingPanel.h"
#include "building/ui/BuildingShortBuffPanel.h"
#include "building/ui/MoreCoinsPanel.h"
#include "building/ui/MoreCoinsPanelEnterGame.h"
#include "building/ui/PlayerLvUpPanel.h"
#include "content/building/ui/BuildingWindows.h"
#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/effects/GoldParticleSystem.h"

namespace yard {
namespace {

constexpr Vec2 kCard{580, 720};
constexpr float kTitleWidth = 380;

std::string Icon(std::string_view name) {
    return "building/ui/icons/" + std::string(name);
}

/// A coin and an amount in a hollow, with the coins' flight starting from it.
Text& CoinAmount(SceneObject& card, BuildingCoinWindow& window, kit::Place place) {
    // The window must derive from BuildingCoinWindow, because besides returning the text this sets
    // the window's goldGfx. The burst belongs to the hollow and not to the row, so the row does
    // not lay it out.
    SceneObject& gold = kit::Well(card, "goldBG", place, {380, 108});
    SceneObject& row = kit::Row(gold, "Row", {}, 14);
    kit::Icon(row, "Coin", "Coin", {}, 78);
    Text& amount = kit::Outlined(row, "text", "0", {}, 64, kit::kGold, kit::kInk, 260);
    window.goldGfx = CoinBurst(gold, {});
    return amount;
}

void BuildShortBuffWindow(SceneObject& root) {
    auto& window = root.Add<BuildingShortBuffPanel>();
    SceneObject& card = kit::Dialog(root, kCard);
    kit::Sunburst(card, {0, 150}, 420, kit::kGold);
    // One ribbon, with the three titles in the place of its own.
    Text& ribbonText = kit::Title(card);
    // The ribbon is the parent of its own text. The offers' titles become children of it too, next
    // to that text, and so appear on the ribbon.
    SceneObject& titles = *ribbonText.Object().Parent();
    titles.SetName("titlebg");
    // The art is an owning string because Icon returns a temporary, to which a plain pointer would
    // dangle. The other fields point to literals, which last.
    struct Offer {
        const char* root;
        const char* title;
        const char* heading;
        std::string art;
        const char* details;
    };
    const Offer offers[] = {
        {"supermanRoot", "titleSuperMan", "SUPER HELPER", Icon("Hero"),
         "A hero flies in and builds with armfuls of bricks."},
        {"goldbrikeRoot", "titleGoldenBrike", "GOLDEN BRICKS", Icon("GoldBrick"),
         "For a while every brick pays many times over."},
        {"speedUpRoot", "titleSpeedup", "DOUBLE SPEED", Icon("Bolt"), "All your workers hurry for a while."},
    };
    // Builds all the offers on top of one another and hides none, so the panel has to pick the one
    // that shows. An offer is split in two, its picture and details on the card and its title on
    // the ribbon, and both must be switched together.
    for (std::size_t i = 0; i < std::size(offers); ++i) {
        const Offer& offer = offers[i];
        SceneObject& item = kit::Node(card, offer.root);
        kit::Bob(kit::Icon(item, "Icon", offer.art, {0, 150}, 230).Object());
        kit::Paragraph(item, "Details", offer.details, {0, -40}, {480, 110}, 34);
        Text& title = kit::Outlined(titles, offer.title, offer.heading, {0, 12}, 48, kWhite, kit::Primary.textOutline,
                                    kTitleWidth);
        // The position is what tells the offers apart, so a new one needs room in window.items and
        // the same place in the main window's shortBuffIcons.
        window.items[i] = {item, title};
    }
    // Only the text goes. Hiding the ribbon instead would take the three titles with it.
    kit::Hidden(ribbonText);
    window.btnClaim = kit::VideoButton(card, "BtnAD", "GET IT", kit::Bottom(0, 170), {380, 112});
    window.btnNoThanks = kit::TextButton(card, "BtnNoThanke", "No, thanks", kit::Bottom(0, 70));
}

void BuildWelcomeBackWindow(SceneObject& root) {
    auto& window = root.Add<BuildingHostingPanel>();
    SceneObject& card = kit::Dialog(root, kCard);
    kit::Title(card, "WELCOME BACK!");
    // The progress and the finish below it use the same part of the card, around 130 to 140 above
    // the middle, so only one may show. The window starts on the progress, for a building still
    // under way.
    SceneObject& progress = kit::Node(card, "progressbg", {0, 130}, {440, 60});
    window.progressRoot = progress;
    kit::Label(progress, "Note", "Your workers kept building:", {0, 84}, 34, kit::kSoftInk, 500);
    window.imgProgress = kit::FillBar(progress, "progressfront", {}, {440, 56}, kit::Secondary);
    // A child of the bar's image, so the percentage is hidden and moved along with the bar.
    window.textProgress = kit::Outlined(window.imgProgress->Object(), "text", "0%", {}, 34, kWhite, kit::kInk, 200);
    SceneObject& finish = kit::Hidden(kit::Node(card, "finishRoot", {0, 140}, {440, 230}));
    window.finishRoot = finish;
    kit::Sunburst(finish, {0, -10}, 300, kit::kGold);
    window.buildingIcon = kit::Icon(finish, "icon", "Building", {0, -14}, 170);
    kit::Outlined(finish, "Done", "FINISHED!", kit::Top(0, 4), 44, kit::kGold, kit::kInk);
    // Outside both halves, so the coins are shown whether or not the building is finished.
    window.textGold = CoinAmount(card, window, {0, -40});
    window.btnClaim = kit::VideoButton(card, "BtnAD", "CLAIM X3", kit::Bottom(0, 180), {380, 112});
    window.btnGet = kit::Button(card, "BtnClaim", "CLAIM", kit::Quiet, kit::Bottom(0, 70), {240, 80});
}

void BuildLevelUpWindow(SceneObject& root) {
    auto& window = root.Add<PlayerLvUpPanel>();
    SceneObject& card = kit::Dialog(root, kCard);
    kit::Title(card, "LEVEL UP!");
    kit::Sunburst(card, {0, 150}, 440, kit::kGold);
    SceneObject& star = kit::Pulse(kit::Icon(card, "Star", "Star", {0, 160}, 230).Object(), 0.03f, 1.8f);
    // A child of the star, so the number pulses with it.
    window.textLevel = kit::Outlined(star, "Level", "", {0, -10}, 84, kWhite, kit::kInk, 110);
    window.textGold = CoinAmount(card, window, {0, -40});
    // The first level-up has no video button; the claim then takes the middle of the band.
    SceneObject& buttons = kit::Column(card, "Buttons", kit::Bottom(0, 125), 30);
    // With both buttons the column is 112 + 30 + 80 = 222 high and spans 14 to 236 above the
    // card's edge. With the claim alone it shrinks to 80 and spans 85 to 165, around the same
    // middle of 125.
    window.btnAdClaim = kit::VideoButton(buttons, "BtnAD", "CLAIM X5", {}, {380, 112});
    window.btnClaim = kit::Button(buttons, "BtnClaim", "CLAIM", kit::Quiet, {}, {240, 80});
}

void BuildMoreCoinsWindow(SceneObject& root) {
    auto& window = root.Add<MoreCoinsPanel>();
    SceneObject& card = kit::Dialog(root, kCard);
    kit::Title(card, "NEED COINS?");
    kit::Sunburst(card, {0, 160}, 420, kit::kGold);
    kit::Bob(kit::Icon(card, "Coins", "CoinPile", {0, 170}, 220).Object());
    kit::Label(card, "Offer", "Watch a video for coins!", {0, 30}, 36, kit::kInk, 500);
    window.textGold = CoinAmount(card, window, {0, -70});
    window.btnClaim = kit::VideoButton(card, "BtnClaim", "CLAIM", kit::Bottom(0, 170), {380, 112});
    window.btnNoThanks = kit::TextButton(card, "BtnNoThank", "No, thanks", kit::Bottom(0, 70));
}

// Looks like the video offer and has the same heading, but sends the player to the games. It pays
// nothing itself, so it has neither an amount nor a coin burst.
void BuildGoPlayWindow(SceneObject& root) {
    auto& window = root.Add<MoreCoinsPanelEnterGame>();
    SceneObject& card = kit::Dialog(root, kCard);
    kit::Title(card, "NEED COINS?");
    kit::Sunburst(card, {0, 160}, 420, kit::kGold);
    kit::Bob(kit::Icon(card, "Games", "Balls", {0, 170}, 220).Object());
    kit::Paragraph(card, "Advice", "Level up in the games to earn coins for your town!", {0, -30}, {480, 130}, 36);
    window.btnClaim = kit::Button(card, "BtnClaim", "PLAY", kit::Primary, kit::Bottom(0, 170), {340, 112}, "Play");
    window.btnNoThanks = kit::TextButton(card, "BtnNoThank", "No, thanks", kit::Bottom(0, 70));
}

}  // namespace

// The names are what the windows are opened by, so they must stay as the opening code spells them,
// and this has to run before the first popup is opened.
void RegisterBuildingPopups() {
    RegisterTemplate("Building/UI/panel_shortBuff", BuildShortBuffWindow);
    RegisterTemplate("Building/UI/panel_hostingBuilding", BuildWelcomeBackWindow);
    RegisterTemplate("Building/UI/panel_playerLevelUp", BuildLevelUpWindow);
    RegisterTemplate("Building/UI/panel_moreCoinsAds", BuildMoreCoinsWindow);
    RegisterTemplate("Building/UI/panel_moreCoinsEnterGame", BuildGoPlayWindow);
}

}  // namespace yard
