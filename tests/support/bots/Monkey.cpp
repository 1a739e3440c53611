#include <fmt/format.h>

#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

/// Longer than any stage transition, during which a game may hide its buttons.
constexpr float kLongestWithoutButton = 30;

Vec2 AnyPoint(Game& game) {
    const Vec2 share{game.dice.Float(), game.dice.Float()};
    return share * Vec2(Screen::Size());
}

void DoAnything(Game& game, const std::vector<Game::Target>& buttons) {
    const int roll = game.dice.Int(0, 100);
    if (roll < 35 && !buttons.empty()) {
        const Vec2 point = buttons[game.dice.Int(0, std::ssize(buttons))].point;
        for (int taps = game.dice.Int(0, 4) == 0 ? 3 : 1; taps > 0; --taps) game.Tap(point);
    } else if (roll < 60) {
        game.Tap(AnyPoint(game));
    } else if (roll < 84) {
        const Vec2 from = AnyPoint(game);
        const Vec2 to = AnyPoint(game);
        game.Drag(from, to, game.dice.Float(0, 0.5f));
    } else if (roll < 88) {
        game.App().SetFocus(game.dice.Int(0, 2) == 0);
    } else if (roll < 96) {
        game.Wait(game.dice.Float(0, 3.5f));
    } else {
        // Random play alone would seldom get as far as a level-up or a cleared stage.
        RunBot(game, game.dice.Float(1, 10));
    }
}

}  // namespace

void RunMonkey(Game& game, float seconds) {
    float lastButtonSeen = Time::RealNow();
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end && !game.App().Failure();) {
        const std::vector<Game::Target> buttons = game.Buttons();
        if (!buttons.empty()) lastButtonSeen = Time::RealNow();
        if (Time::RealNow() - lastButtonSeen > kLongestWithoutButton) {
            throw std::runtime_error(fmt::format("no way on from [{}]", fmt::join(game.Windows(), ", ")));
        }
        DoAnything(game, buttons);
        game.Frames(game.dice.Int(1, 12));
    }
    game.App().SetFocus(true);
}

}  // namespace yard
