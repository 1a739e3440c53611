// Puts every scene, template and shared asset of the game into the resource store.
#pragma once

namespace yard {

void RegisterContent();

}  // namespace yard
