// What stands in, on a desktop, for a phone's native side. Nothing that it is given leaves the machine.
#pragma once

namespace yard {

/// Once per application, before the boot scene.
void InstallDesktopServices();

}  // namespace yard
