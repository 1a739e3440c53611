#include "engine/system/Device.h"

namespace yard::Device {

std::string AppVersion() {
    return APP_VERSION;
}

}  // namespace yard::Device
