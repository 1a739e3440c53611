// The building world's windows.
#pragma once

#include "content/kit/Buttons.h"
#include "content/kit/Nodes.h"

namespace yard {

class BuildingState;
class BuildingTopUI;
class SceneObject;

void RegisterBuildingWindows();

// One for each file of this folder.
void BuildBuildingMainWindow(SceneObject& root);
void RegisterBuildingPopups();
void RegisterBuildingList();
/// The coins, the player's level and the settings, across the top of `parent`.
BuildingTopUI& TopBar(SceneObject& parent);
/// Turns a merge game's round button to the town into its view of the building under way: the building's icon
/// coloured up to its progress, and the percentage in place of the caption.
BuildingState& ShowBuildingProgress(kit::KitButton& button);

}  // namespace yard
