/*
 * Finds the joints of a model by name. `Init` sets the root and can note every node ahead;
 * otherwise `FindMountPoint` searches the tree on first use and remembers what it found until
 * `Reset`.
 */
#include "building/entity/MountPointManager.h"

namespace yard {
namespace {

/// Depth first, until `isWanted` holds.
template <class Test>
SceneObject* Search(SceneObject& node, const Test& isWanted) {
    if (isWanted(node)) return &node;
    for (SceneObject* child : node.Children()) {
        // Skips the whole subtree of a child such as "Brick(Clone)", so that joints of things hung
        // on the model are not taken for its own.
        if (child->Name().find("Clone") != std::string::npos) continue;
        if (SceneObject* found = Search(*child, isWanted)) return found;
    }
    return nullptr;
}

}  // namespace

void MountPointManager::Init(SceneObject& root, bool cacheAll) {
    Reset();
    _rootNode = root;
    if (!cacheAll) return;
    Search(root, [this](SceneObject& node) {
        // `emplace` keeps the first node of a repeated name, the same one a search would find.
        m_mountCache.emplace(node.Name(), node);
        // Never satisfied, so the walk visits the whole tree.
        return false;
    });
}

void MountPointManager::Reset() {
    _rootNode = nullptr;
    m_mountCache.clear();
}

SceneObject* MountPointManager::FindMountPoint(std::string_view name) {
    if (const auto cached = m_mountCache.find(name); cached != m_mountCache.end()) return cached->second.Get();
    if (!_rootNode) return nullptr;
    SceneObject* found = Search(*_rootNode, [&](const SceneObject& node) { return node.Name() == name; });
    // A miss is not remembered, so the name is searched for again next time.
    if (found) m_mountCache.emplace(name, found);
    return found;
}

}  // namespace yard
