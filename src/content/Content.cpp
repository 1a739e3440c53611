#include "content/Content.h"

#include "engine/resources/Atlases.h"

namespace yard {

void RegisterContent() {
    RegisterAtlases();
}

}  // namespace yard
