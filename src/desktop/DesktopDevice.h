// The desktop's answers for the device classes of the native side: no vibrator, no notch, real memory and disk sizes.
#pragma once

namespace yard {

void InstallDesktopDevice();

}  // namespace yard
