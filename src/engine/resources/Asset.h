// Base of everything in the resource store. Assets are shared through std::shared_ptr.
#pragma once

#include <string>

namespace yard {

class Asset {
public:
    virtual ~Asset() = default;

    /// The last part of its resource path, unless its maker gave it another.
    std::string name;
};

}  // namespace yard
