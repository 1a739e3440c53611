/*
 * Builds the loading screen from a sky, clouds, an emblem and the name, and hands the window
 * component its one changing part, the progress bar.
 */
#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "shell/windows/LoadingUI.h"

namespace yard {

void BuildLoadingWindow(SceneObject& root) {
    auto& window = root.Add<LoadingUI>(WindowType::Loading);
    // The sky fills the screen and takes the hits, so touches do not reach a window beneath.
    kit::Sky(kit::FullScreen(root)).SetTakesHits(true);
    kit::Cloud(root, kit::TopLeft(130, -190), 260);
    kit::Cloud(root, kit::TopRight(-90, -340), 200);
    kit::Cloud(root, kit::BottomLeft(170, 170), 220);
    kit::Sunburst(root, {0, 190}, 620, kWhite);
    kit::Icon(root, "Emblem", "Building", {0, 200}, 260);
    kit::Outlined(root, "Name", "MERGEYARD", {0, 0}, 104, kit::kGold);
    window.m_progress = kit::ProgressBar(root, "Progress", {0, -190}, {460, 44});
    // It only shows; the player cannot drag it.
    window.m_progress->SetInteractable(false);
    // Keeps the bar in its own colours although it is not interactable.
    window.m_progress->SetTinted(false);
    kit::Outlined(root, "Caption", "LOADING", {0, -260}, 36);
}

}  // namespace yard
