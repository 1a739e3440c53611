/*
 * Drives the launched game frame by frame: input is fed to the engine, frames are run so that it
 * takes effect, and the state is read from the scene and the window manager. Named taps, CanTap
 * and WatchAd all go through Buttons, which lists a control only if a click at some point on it
 * would really land there. Waiting is counted in frames, not in real time, and the game runs only
 * while one of these methods steps it.
 */
#include "support/Game.h"

#include <algorithm>
#include <optional>

#include "core/helpers/EnumName.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/controls/Control.h"
#include "launch/Launch.h"
#include "shell/windows/WindowMgr.h"
#include "support/PlayScript.h"

namespace yard {
namespace {

// The least number of frames a press lasts, so that a tap, which is a drag of no length and no
// duration, is still held for a while.
constexpr int kPressFrames = 3;
constexpr float kLongestAd = 3.2f;

/// The middle if that is free; otherwise some other spot, as for a backdrop with a card on it.
std::optional<Vec2> ReachablePoint(const Control& control) {
    const Rect area = control.GetRect().LocalRect();
    // Shares of the control's rectangle: the middle, then a tenth in from each corner. A point
    // counts only if it is on the screen and this very object is the click target, so a covered
    // button gives nothing.
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
        const Vec2 point = control.GetRect().LocalToScreen(glm::mix(area.min, area.max, share));
        if (Rect{Vec2(0), Screen::Size()}.Contains(point) && ClickTargetAt(point) == &control.Object()) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> PointOf(const std::vector<Game::Target>& buttons, std::string_view name) {
    // The slash makes the match start at a whole path part: "Menu" finds "Root/Menu" but not
    // "Root/SubMenu", while "Root/Menu" works as well. If several buttons match, the first one
    // listed is taken.
    const std::string ending = fmt::format("/{}", name);
    const auto found =
        std::ranges::find_if(buttons, [&](const auto& button) { return ("/" + button.path).ends_with(ending); });
    return found == buttons.end() ? std::nullopt : std::optional(found->point);
}

}  // namespace

// The complement of the game's seed keeps the dice repeatable from run to run, yet on a different
// sequence from the game's.
Game::Game(LaunchOptions launch, AppConfig config) : TestApp(config), dice(~config.seed.value_or(0)), m_launch(launch) {
    Launch(m_launch);
}

void Game::Restart(double secondsAway) {
    TestApp::Restart(secondsAway);
    Launch(m_launch);
}

void Game::Play(std::string_view script) {
    RunPlayScript(*this, script);
}

bool Game::WaitUntil(const std::function<bool()>& isMet, float seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame, and one met by the final frame still counts. It may be called again
    // after it has held, so it should bear repeating.
    for (int frames = static_cast<int>(seconds * kFramesPerSecond); frames > 0 && !isMet(); --frames) Frames();
    return isMet();
}

void Game::WaitUntilLoaded() {
    // The first frame must run before anything is checked: until then the save can still be
    // changed and the launch has not shown whether it failed.
    Frames();
    if (App().Failure()) throw std::runtime_error(*App().Failure());
    if (!WaitUntil([this] { return !Scenes::IsLoading() && !IsOpen(WindowAssetName::LoadingUI); })) {
        throw std::runtime_error("the scene never finished loading");
    }
}

void Game::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Game::Tap(std::string_view name) {
    const std::vector<Target> buttons = Buttons();
    if (const auto point = PointOf(buttons, name)) return Tap(*point);
    std::string reachable;
    for (const Target& button : buttons) reachable += "\n  " + button.path;
    throw std::runtime_error(fmt::format("no tap reaches a button \"{}\"; these can be tapped:{}", name, reachable));
}

void Game::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedButton(from, true);
    Frames();
    const int steps = std::max(static_cast<int>(seconds * kFramesPerSecond), kPressFrames);
    for (int step = 1; step <= steps; ++step) {
        // Each move gets its own frame, so the game sees a steady path; the last step lands
        // exactly on the end point before the release.
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Frames();
    }
    Input::FeedButton(to, false);
    Frames(2);
}

void Game::WatchAd() {
    // The result is not looked at: if no close button ever comes, the Tap below throws and lists
    // what can be tapped instead.
    WaitUntil([this] { return CanTap("AdClose"); });
    Wait(kLongestAd);
    Tap("AdClose");
    Wait(0.2f);
}

std::vector<Game::Target> Game::Buttons() const {
    std::vector<Target> buttons;
    for (const SceneObject* root : RootObjects()) {
        for (const Control* control : root->GetAllInChildren<Control>()) {
            if (!control->IsRunning() || !control->IsInteractable()) continue;
            if (const auto point = ReachablePoint(*control)) buttons.push_back({control->Object().Path(), *point});
        }
    }
    return buttons;
}

bool Game::CanTap(std::string_view name) const {
    return PointOf(Buttons(), name).has_value();
}

std::vector<std::string> Game::Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : VisibleTexts()) texts.push_back(text->PlainText());
    return texts;
}

bool Game::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Game::Windows() const {
    std::vector<std::string> names;
    for (const BaseWindow* window : WindowMgr::instance().OpenWindows())
        names.push_back(EnumName(window->windowName()));
    return names;
}

bool Game::IsOpen(WindowAssetName window) const {
    return WindowMgr::instance().Find(window) != nullptr;
}

}  // namespace yard
