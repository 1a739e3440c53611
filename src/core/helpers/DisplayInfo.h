// Says how a configuration value is to be shown.
#pragma once

#include <string>

namespace yard {

struct DisplayInfo {
    std::string title;
    std::string displayData;
    std::string valueData;
};

/// Marks a record whose values may be shown.
struct IDataToDisplay {};

}  // namespace yard
