#include "support/bots/Bot.h"

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

struct Activity {
    WindowAssetName screen;
    void (*makeMove)(Game&);
};

const std::vector<Activity> kActivities = {
    {WindowAssetName::BallUI, MakeBallMove},
    {WindowAssetName::HexUI, MakeHexMove},
    {WindowAssetName::BuildingMainUI, MakeBuildingMove},
    {WindowAssetName::BilliardsBallUI, MakeBilliardsMove},
};

/// Parts of the names of buttons that leave the activity or spend money.
constexpr std::string_view kShunned[] = {"Home", "Buy", "Play", "Policy", "Restore"};

void AnswerDialog(Game& game, const BaseWindow& dialog) {
    std::vector<Game::Target> buttons = game.Buttons();
    const std::string inside = dialog.Object().Path() + '/';
    std::erase_if(buttons, [&](const Game::Target& button) {
        const auto isInName = [&](std::string_view word) {
            return button.path.find(word, button.path.rfind('/')) != word.npos;
        };
        return !button.path.starts_with(inside) || std::ranges::any_of(kShunned, isInName);
    });
    // With no button, a window is a guide that any tap closes, or is still animating.
    game.Tap(buttons.empty() ? Vec2(Screen::Size()) * 0.5f : buttons[game.dice.Int(0, std::ssize(buttons))].point);
}

void MakeMove(Game& game) {
    if (game.App().IsPaused()) {
        if (game.CanTap("AdClose")) return game.WatchAd();
        return game.CanTap("StoreCancel") ? game.Tap("StoreCancel") : game.Frames();
    }
    const std::vector<BaseWindow*> windows = WindowMgr::instance().OpenWindows();
    if (windows.empty()) return game.Frames();
    const auto activity = std::ranges::find(kActivities, windows.back()->windowName(), &Activity::screen);
    if (activity != kActivities.end()) return activity->makeMove(game);

    // A player reads a dialog first, and its quiet buttons take a while to appear.
    const Ref<BaseWindow> dialog = windows.back();
    game.Wait(game.dice.Float(0.5f, 2.5f));
    if (dialog && !game.App().IsPaused()) AnswerDialog(game, *dialog);
}

}  // namespace

void RunBot(Game& game, float seconds) {
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end && !game.App().Failure();) {
        MakeMove(game);
        game.Frames();
    }
}

}  // namespace yard
