// Facts about the program and the machine it runs on.
#pragma once

#include <string>

namespace yard::Device {

std::string AppVersion();

}  // namespace yard::Device
