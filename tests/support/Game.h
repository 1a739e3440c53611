// The whole real game without a display, played through the real input path.
//
//     Game game({.firstScene = MainGameTypeDefine::e_Hex});
//     Prefs::SetInt("Coin", 500);    // the save may be prepared until the first frame
//     game.WaitUntilLoaded();
//     game.Play("tap Menu \n wait 1 \n expect text RESET");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Random.h"
#include "shell/app/LaunchOptions.h"
#include "shell/windows/WindowAssetName.h"
#include "support/TestApp.h"

namespace yard {

/// Points are screen points from the bottom left, as the engine has them. What cannot be done throws.
class Game : public TestApp {
public:
    struct Target {
        std::string path;
        Vec2 point;
    };

    explicit Game(LaunchOptions launch = {}, AppConfig config = DefaultConfig());
    /// The game starts as it did before, but has not had its first frame.
    void Restart(double secondsAway = 0) override;

    /// Runs play-script commands, one a line.
    void Play(std::string_view script);
    /// Until no scene is loading.
    void WaitUntilLoaded();
    /// False when `isMet` still fails after that long.
    bool WaitUntil(const std::function<bool()>& isMet, float seconds = 10);
    void Tap(Vec2 point);
    /// `name` is the end of a button's object path.
    void Tap(std::string_view name);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Sits through the advertisement that is about to show, and closes it.
    void WatchAd();

    /// Those that a tap would reach.
    std::vector<Target> Buttons() const;
    bool CanTap(std::string_view name) const;
    std::vector<std::string> Texts() const;
    /// Whether a visible text contains `text`.
    bool Shows(std::string_view text) const;
    /// Bottom to top.
    std::vector<std::string> Windows() const;
    bool IsOpen(WindowAssetName window) const;

    /// For the bot's and the monkey's choices, which leave the game's own sequence alone.
    RandomSource dice;

private:
    LaunchOptions m_launch;
};

}  // namespace yard
