/*
 * Numbers layers by their position in a list of names that only grows, so a number once given
 * keeps its meaning.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

struct LayerNames {
    // The order must match `kDefault` and `kUI`.
    std::vector<std::string> names{"Default", "UI"};
};

}  // namespace

int Layer::Named(std::string_view name) {
    auto& names = Service<LayerNames>().names;
    const auto layer = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives the list's size: 2 for the first new one, and 32, one past the mask's
    // last bit, when the list is full.
    if (layer == std::numeric_limits<LayerMask>::digits) throw Error("no layer is left for " + std::string(name));
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}

}  // namespace yard
