/*
 * Stores the options as a service and registers the content and desktop services, all before the
 * Boot scene loads.
 */
#include "launch/Launch.h"

#include "content/Content.h"
#include "desktop/DesktopServices.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Service.h"

namespace yard {

void Launch(const LaunchOptions& options) {
    Service<LaunchOptions>() = options;
    RegisterContent();
    InstallDesktopServices();
    Scenes::Load("Boot");
}

}  // namespace yard
