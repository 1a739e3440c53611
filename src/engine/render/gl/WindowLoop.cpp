#include "engine/render/gl/WindowLoop.h"

#include <thread>

#include "engine/input/Input.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr std::chrono::milliseconds kMinimisedFrame(100);
constexpr int kDefaultFrameRate = 60;
/// A frame this close to the target length, as a share of it, counts as exactly that long.
constexpr float kJitter = 0.25f;
constexpr int kSlowFramesTolerated = 90;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

/// The largest rectangle of the screen's shape in the middle of `area`.
Rect FitScreen(Vec2 area) {
    const Vec2 room = area / Vec2(Screen::Size());
    const Vec2 size = glm::max(glm::round(Vec2(Screen::Size()) * std::min(room.x, room.y)), 1.0f);
    const Vec2 corner = glm::floor((area - size) / 2.0f);
    return {corner, corner + size};
}

float FrameSeconds() {
    return 1.0f / float(Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate);
}

}  // namespace

void WindowLoop::Run() {
    // Waits for the display where it can, but shows a late frame at once instead of halving the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    while (!m_isClosed && !m_application.Failure()) {
        for (SDL_Event event; SDL_PollEvent(&event);) _Handle(event);
        const float delta = _TakeDelta();
        if (!m_isMinimised) _WatchSpeed(delta);
        m_application.Frame(delta, [this] { _Draw(); });
        _WaitForNextFrame();
    }
}

void WindowLoop::_Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_isClosed = true; break;
        case SDL_WINDOWEVENT: _Handle(event.window); break;
        case SDL_MOUSEMOTION: Input::FeedMove(_ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::FeedButton(_ToScreen(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
            for (const auto& [code, key] : kKeys) {
                if (code == event.key.keysym.sym) Input::FeedKey(key);
            }
            break;
        default: break;
    }
}

void WindowLoop::_Handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_application.SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) m_application.SetFocus(false);
    // A smaller window, or one that is no longer covered, may keep up again.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        m_slowFrames = 0;
        m_renderer.allowsSmoothing = true;
    }
    m_isMinimised = SDL_GetWindowFlags(m_window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    m_application.SetMinimised(m_isMinimised);
}

Vec2 WindowLoop::_ToScreen(int x, int y) const {
    const Vec2 windowSize = m_window.Size();
    const Rect shown = FitScreen(windowSize);
    const Vec2 pixelCenter = Vec2(x, windowSize.y - 1 - y) + 0.5f;
    return (pixelCenter - shown.min) / shown.Size() * Vec2(Screen::Size());
}

void WindowLoop::_Draw() {
    const IVec2 windowSize = m_window.PixelSize();
    const Rect shown = FitScreen(windowSize);
    m_renderer.Draw(shown.Size());
    m_renderer.Present(shown.min, windowSize);
    SDL_GL_SwapWindow(m_window.Handle());
}

void WindowLoop::_WaitForNextFrame() {
    const std::chrono::duration<float> length(FrameSeconds());
    m_nextFrame += m_isMinimised ? kMinimisedFrame : std::chrono::duration_cast<Timer::duration>(length);
    // Lost time is not made up for by a run of quick frames.
    m_nextFrame = std::max(m_nextFrame, Timer::now());
    std::this_thread::sleep_until(m_nextFrame);
}

float WindowLoop::_TakeDelta() {
    const Timer::time_point now = Timer::now();
    m_owedSeconds += std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count();
    // Even steps keep motion smooth; the difference stays owed, so the clock does not drift.
    const float even = FrameSeconds();
    const float delta = std::abs(m_owedSeconds - even) < even * kJitter ? even : std::max(m_owedSeconds, 0.0f);
    m_owedSeconds -= delta;
    return delta;
}

/// A machine that cannot hold the frame rate gives up smooth edges for it.
void WindowLoop::_WatchSpeed(float delta) {
    m_slowFrames = std::clamp(m_slowFrames + (delta > FrameSeconds() ? 1 : -1), 0, kSlowFramesTolerated);
    if (m_slowFrames == kSlowFramesTolerated) m_renderer.allowsSmoothing = false;
}

}  // namespace yard
