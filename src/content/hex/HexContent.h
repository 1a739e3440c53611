// The hexagon game's scene, pieces, skins, effects and windows.
#pragma once

#include "content/kit/Nodes.h"
#include "engine/render/Mesh.h"

namespace yard {

class HexagonItem;

void RegisterHexContent();

/// The game's card for the home window, 640 by 250.
HexagonItem& HexagonCard(SceneObject& parent, kit::Place place);

namespace hex {

// The table, in world units; the camera sees 21 across.
inline constexpr float kCellRadius = 1.5f;
inline constexpr float kBoardY = -0.5f;
inline constexpr float kTargetY = 11.3f;
inline constexpr float kSpawnerY = -13.7f;
inline constexpr float kPieceHeight = 0.9f;
/// The last row of the piece table.
inline constexpr int kHighestLevel = 106;

// One for each file of this folder.
void BuildScene(SceneObject& root);
void RegisterPieces();
void RegisterSkins();
void RegisterEffects();
void BuildHud(SceneObject& root);
void RegisterGuides();

Color ColorOf(int level);
/// With round corners and a point at the top.
std::vector<Vec2> Hexagon(float radius);
/// Faces -z, and stands on z = 0.
MeshPtr PieceMesh();
/// A piece for a window.
SceneObject& PiecePicture(SceneObject& parent, int level, kit::Place place, float size);

}  // namespace hex
}  // namespace yard
