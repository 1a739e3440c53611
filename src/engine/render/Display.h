// Where pictures go: a window on the desktop, or memory. Nothing touches the graphics device before one of these.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace yard {

class Application;

/// How the cameras that ask for smooth edges get them.
enum class EdgeSmoothing {
    /// Four samples a pixel: what a graphics device does in hardware.
    Multisampling,
    /// Two passes over the camera's finished picture: one marks where its depth shows the edge of a shape, the other
    /// blends across the edges marked. A software renderer pays for every sample, and multisampling would more than
    /// double its frames.
    EdgeFilter,
};

/// Opens the window and turns the application's frames until it is closed, the process is told to end, or the
/// application fails. Throws a `FatalError` when there is no display.
void RunInWindow(Application& application, const std::string& title);

/// Tells of what ended the program in a message window as well, for a game started with no terminal to read. Returns
/// once the player has closed it, or at once where no display can be reached.
void ShowFailure(const std::string& title, const std::string& message);

// These draw the scene as it stands, at `Screen::Size()`, without advancing the game. They need no display.

/// Returns when the device has finished.
void DrawFrame();
TexturePtr Capture();
/// Throws an `Error` when the file cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

/// The method in use: chosen from the graphics device, unless one was chosen since.
EdgeSmoothing CurrentEdgeSmoothing();
/// Until the application ends, so that the methods can be compared on one device.
void ChooseEdgeSmoothing(EdgeSmoothing method);

}  // namespace yard
