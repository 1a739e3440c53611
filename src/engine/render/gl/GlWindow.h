// An SDL window with a current OpenGL ES 3 context.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/system/Math.h"

namespace yard {

/// The constructors throw a `FatalError` with one line when the machine cannot give what they ask for.
class GlWindow {
public:
    /// Never shown, and needs no display.
    GlWindow();
    /// Resizable, in the shape of `screenSize`, and no larger than fits the desktop.
    GlWindow(const std::string& title, IVec2 screenSize);

    SDL_Window* Handle() const { return m_window.get(); }
    /// In the units of mouse events.
    IVec2 Size() const;
    IVec2 PixelSize() const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void _Open(const std::string& title, IVec2 size, Uint32 flags);

    Video m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace yard
