// Rates the devices of the other mobile platform by their model identifier, such as "iPhone9,1".
#pragma once

#include <string_view>

#include "shell/app/QualityLv.h"

namespace yard::IOSDefine {

/// `high` for a model that is not listed.
QualityLv GetDeviceLevel(std::string_view dev);
bool IsSupportVibrate(std::string_view dev);
int GetOffsetY(std::string_view dev);
bool Isspecialphone(std::string_view dev);

}  // namespace yard::IOSDefine
