/*
 * Keeps one window and renderer pair in a service slot and sends every drawing call through it.
 * RunInWindow puts a titled window there; the other calls that need a renderer use what is open,
 * or open a pair without a display.
 */
#include "engine/render/Display.h"

#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/WindowLoop.h"
#include "engine/system/Screen.h"

namespace yard {
namespace {

struct Graphics {
    Graphics() = default;
    Graphics(const std::string& title, IVec2 screenSize) : window(title, screenSize) {}

    // Declared before the renderer, so it is built first and destroyed last.
    GlWindow window;
    GlRenderer renderer;
};

/// Empty until something is drawn.
using GraphicsSlot = std::unique_ptr<Graphics>;

template <class... WindowArgs>
Graphics& OpenGraphics(const WindowArgs&... args) {
    GraphicsSlot& slot = Service<GraphicsSlot>();
    // Destroys the old pair before the new one is built; assignment alone would have both alive
    // for a while. References to the old renderer end here.
    slot.reset();
    slot = std::make_unique<Graphics>(args...);
    return *slot;
}

/// The window's, or else one without a display.
GlRenderer& Renderer() {
    const GraphicsSlot& open = Service<GraphicsSlot>();
    return (open ? *open : OpenGraphics()).renderer;
}

GlRenderer& DrawAtScreenSize() {
    GlRenderer& renderer = Renderer();
    renderer.Draw(Screen::Size());
    return renderer;
}

}  // namespace

void RunInWindow(Application& application, const std::string& title) {
    Graphics& graphics = OpenGraphics(title, Screen::Size());
    WindowLoop(application, graphics.window, graphics.renderer).Run();
}

void ShowFailure(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void DrawFrame() {
    DrawAtScreenSize();
    glFinish();
}

TexturePtr Capture() {
    return DrawAtScreenSize().ReadPicture();
}

void SaveScreenshot(const std::filesystem::path& file) {
    Capture()->SavePng(file);
}

EdgeSmoothing CurrentEdgeSmoothing() {
    return Renderer().smoothing;
}

void ChooseEdgeSmoothing(EdgeSmoothing method) {
    // Stored in the renderer, so the choice goes when OpenGraphics replaces the pair.
    Renderer().smoothing = method;
}

}  // namespace yard
