// Where pictures go: a window on the desktop, or memory. Nothing touches the graphics device before one of these.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace yard {

class Application;

/// Opens the window and turns the application's frames until it is closed, the process is told to end, or the
/// application fails. Throws a `FatalError` when there is no display.
void RunInWindow(Application& application, const std::string& title);

// These draw the scene as it stands, at `Screen::Size()`, without advancing the game. They need no display.

/// Returns when the device has finished.
void DrawFrame();
TexturePtr Capture();
/// Throws an `Error` when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace yard
