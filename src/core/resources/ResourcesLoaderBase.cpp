#include "core/resources/ResourcesLoaderBase.h"

namespace yard {

void ResourcesLoaderBase::OnUpdate() {
    while (!_toRecycle.empty()) {
        LoadResultPtr result = std::move(_toRecycle.extract(_toRecycle.begin()).value());
        // A result stays valid for as long as anyone still holds it.
        if (result.use_count() == 1) s_pool.recycle(std::move(result));
    }
}

}  // namespace yard
