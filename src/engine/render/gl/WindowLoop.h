// The main loop of a game in a window: events in, frames out, at the target rate.
#pragma once

#include <chrono>

#include "engine/render/gl/GlWindow.h"

namespace yard {

class Application;
class GlRenderer;

class WindowLoop {
public:
    WindowLoop(Application& application, GlWindow& window, GlRenderer& renderer)
        : m_application(application), m_window(window), m_renderer(renderer) {}

    void Run();

private:
    using Timer = std::chrono::steady_clock;

    void _Handle(const SDL_Event& event);
    void _Handle(const SDL_WindowEvent& event);
    Vec2 _ToScreen(int x, int y) const;
    void _Draw();
    void _WaitForNextFrame();
    float _TakeDelta();
    void _WatchSpeed(float delta);

    Application& m_application;
    GlWindow& m_window;
    GlRenderer& m_renderer;
    Timer::time_point m_lastFrame = Timer::now();
    Timer::time_point m_nextFrame = m_lastFrame;
    /// Real time that has passed but not yet been given to a frame.
    float m_owedSeconds = 0;
    /// Rises with every slow frame and falls with every other.
    int m_slowFrames = 0;
    bool m_isMinimised = false;
    bool m_isClosed = false;
};

}  // namespace yard
