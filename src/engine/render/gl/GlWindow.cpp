/*
 * Starts SDL's video system, then creates a window and its OpenGL ES 3 context on top of it. Both
 * constructors build `m_video` first, which settles the video driver, and then go through `_Open`
 * with their own title, size and flags. A failed start of the video, window or context ends in a
 * `FatalError`.
 */
#include "engine/render/gl/GlWindow.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/system/Error.h"

namespace yard {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestSide = 160;

// A variable set to an empty string counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

[[noreturn]] void ThrowNoDisplay() {
    throw FatalError("cannot open a window: no display was found (check DISPLAY or WAYLAND_DISPLAY)");
}

// One factor scales both sides, which keeps the shape, and its cap of 1 prevents enlarging:
// 1000x1000 on a usable 1920x1000 gives min(1.77, 0.92, 1), so 920x920. If the desktop's bounds
// are unknown, the size stays as asked.
IVec2 FitToDesktop(IVec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

GlWindow::Video::Video(bool isOffscreen) {
    const bool wasChosen = isOffscreen || IsSet("SDL_VIDEODRIVER");
    // Only a game in a window has a loop that would answer the quit event which SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (isOffscreen) {
        // Override priority is needed to win over an `SDL_VIDEODRIVER` in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    } else if (!wasChosen && !IsSet("WAYLAND_DISPLAY") && !IsSet("XDG_RUNTIME_DIR")) {
        // There can be no Wayland server, and looking for one prints a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted && wasChosen) throw FatalError(fmt::format("cannot start the graphics: {}", SDL_GetError()));
    if (!hasStarted) ThrowNoDisplay();

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!wasChosen && (driver == kOffscreenDriver || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the started subsystem is
        // shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoDisplay();
    }
}

GlWindow::GlWindow() : m_video(true) {
    _Open({}, {1, 1}, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(const std::string& title, IVec2 screenSize) : m_video(false) {
    _Open(title, FitToDesktop(screenSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(Handle(), kSmallestSide, kSmallestSide);
}

IVec2 GlWindow::Size() const {
    IVec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return size;
}

// Can exceed `Size()` on a high-density display, since the visible window allows high DPI.
IVec2 GlWindow::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

void GlWindow::_Open(const std::string& title, IVec2 size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window only ever receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL));
    // Without a window the context stays null, so the one check below covers both failures.
    if (m_window) m_context.reset(SDL_GL_CreateContext(Handle()));
    if (!m_context) throw FatalError(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
}

}  // namespace yard
