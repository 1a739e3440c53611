// Puts the baked atlases into the resource store.
#pragma once

namespace yard {

/// Each folder of assets/art/ becomes a `SpriteAtlas` at its own path, and each drawing in it a `Sprite` at
/// "<folder>/<name>". An atlas's picture is read when it or one of its sprites is first loaded.
void RegisterAtlases();

}  // namespace yard
