// The boot scene, the shell's own windows and the effects that every activity shares.
#pragma once

#include "content/kit/Nodes.h"

namespace yard {

class GoldParticleSystem;

void RegisterShellContent();

/// Coins that scatter from `place` and then fly to whatever the window names. Add it last, so that it draws on top.
/// The last coin lands a little over a second after the start.
GoldParticleSystem& CoinBurst(SceneObject& parent, kit::Place place = {});

// One for each file of this folder.
void BuildBootScene(SceneObject& root);
void BuildLoadingWindow(SceneObject& root);
void BuildConfirmDialog(SceneObject& root);
void BuildSaveNotice(SceneObject& root);
void BuildConsole(SceneObject& root);
void BuildHomeWindow(SceneObject& root);

}  // namespace yard
