/*
 * Calls the registration of each area in turn: atlases and sounds, then the shell, the building
 * world, meta, results and the three games. It holds no content of its own.
 */
#include "content/Content.h"

#include "content/ball/BallContent.h"
#include "content/billiards/BilliardsContent.h"
#include "content/building/world/WorldContent.h"
#include "content/hex/HexContent.h"
#include "content/meta/MetaContent.h"
#include "content/results/ResultContent.h"
#include "content/shell/ShellContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Atlases.h"

namespace yard {

void RegisterContent() {
    RegisterAtlases();
    RegisterSounds();
    RegisterShellContent();
    RegisterBuildingWorldContent();
    RegisterMetaContent();
    RegisterResultContent();
    RegisterBallContent();
    RegisterHexContent();
    RegisterBilliardsContent();
}

}  // namespace yard
