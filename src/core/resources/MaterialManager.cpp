/*
 * Loads a material on demand and clones it when a working copy is first asked for, so callers
 * share one copy apart from the loaded original.
 */
#include "core/resources/MaterialManager.h"

#include "core/access/InstanceGetter.h"
#include "core/resources/ResourcesManager.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace yard {

MaterialPtr MaterialManager::GetMaterial(std::string_view relativeFile) {
    MaterialItem& item = _Item(relativeFile);
    if (!item.copy && item.original) item.copy = item.original->Clone();
    return item.copy;
}

MaterialPtr MaterialManager::GetMaterialOriginal(std::string_view relativeFile) {
    return _Item(relativeFile).original;
}

MaterialManager::MaterialItem& MaterialManager::_Item(std::string_view relativeFile) {
    // This adds an entry even for a missing material; its original stays null, so the next call
    // tries the load again.
    MaterialItem& item = m_dicMatItem[std::string(relativeFile)];
    if (!item.original) {
        const Ref<ResourcesManager> resources = InstanceGetter<ResourcesManager>::instance();
        item.original = resources ? resources->LoadMaterial(relativeFile) : Resources::Load<Material>(relativeFile);
    }
    return item;
}

void MaterialManager::Release() {
    // Only the originals go back, and before the clear, while the map still holds them. A manager
    // that is already gone is skipped.
    if (const Ref<ResourcesManager> resources = InstanceGetter<ResourcesManager>::instance()) {
        for (const auto& [path, item] : m_dicMatItem) resources->UnLoadResource(item.original);
    }
    m_dicMatItem.clear();
}

}  // namespace yard
