/*
 * Builds, moves, switches and destroys the nodes of the scene tree. Objects link to their parent
 * and children by plain pointers while the graph service owns them, so attaching and detaching
 * edit either a parent's child list or the graph's root list. A change of placement marks the
 * subtree's world matrices stale, and the next read recomputes them. Switching, reparenting,
 * assembling and dying share one refresh, which derives the active flags down the tree before it
 * informs the components. Immediate destruction shuts the components, detaches the object and then
 * buries its subtree.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/SceneGraph.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

SceneGraph& Graph() {
    return Service<SceneGraph>();
}

/// Division that lets an axis scaled to nothing stay finite.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
    // A value of (6, 4, 5) divided by a scale of (2, 0, 1) gives (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && !parent->Life().IsAlive()) throw Error(name + " cannot be made under a destroyed object");
    SceneObject& object = Graph()._Store(std::make_unique<SceneObject>(Key{}, std::move(name)));
    // The layer and the active flag are set before attaching, because that runs the parent's
    // OnChildrenChanged, which may already look at the child.
    if (parent) object.m_layer = parent->m_layer;
    object.m_isActiveInScene = !parent || parent->m_isActiveInScene;
    object._Attach(parent);
    return object;
}

SceneObject& SceneObject::Assemble(std::string name, SceneObject* parent,
                                   const std::function<void(SceneObject&)>& build) {
    SceneObject& object = Create(std::move(name), parent);
    object.m_isAssembling = true;
    // Children copy this flag when they are created, so whatever `build` adds below starts
    // inactive too.
    object.m_isActiveInScene = false;
    Graph()._BeginAssembly();
    Guarded([&] { build(object); });
    Graph()._EndAssembly();
    object.m_isAssembling = false;
    object._RefreshActive();
    return object;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = Create(std::move(name), this);
    child.m_localPosition = localPosition;
    return child;
}

void SceneObject::Destroy() {
    // The exchange yields the old mark, so a repeated call does not queue the object twice.
    if (!std::exchange(m_isMarked, true)) Graph().m_markedObjects.push_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
    CallAfter(*this, Seconds(seconds), [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    if (m_isDying) return;
    // Set before the refresh, which thereby switches the subtree off before its components are
    // shut; a nested call returns at the check above.
    m_isDying = m_isMarked = true;
    _RefreshActive();
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) component->_Shut();
    // A callback above may have destroyed an ancestor, and this object with it.
    if (!Life().IsAlive()) return;
    _Detach();
    _Bury();
}

void SceneObject::_Bury() {
    for (SceneObject* child : m_children) child->_Bury();
    for (const auto& component : m_components) component->_EndLife();
    m_isDying = m_isMarked = true;
    _EndLife();
    Graph().m_buried.push_back(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    m_isKept = true;
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void SceneObject::SetLayerInChildren(int layer) {
    m_layer = layer;
    for (SceneObject* child : m_children) child->SetLayerInChildren(layer);
}

void SceneObject::SetActive(bool isActive) {
    if (m_isActive == isActive) return;
    m_isActive = isActive;
    if (m_parent) m_parent->_Tell(&Component::OnChildrenChanged);
    _RefreshActive();
}

// Flags first, callbacks after: a waking component sees the whole subtree active.
void SceneObject::_RefreshActive() {
    // One shared stack, so that pooled objects switch without allocating; a callback may push onto it meanwhile.
    std::vector<Component*>& affected = Service<SceneGraph>().m_switching;
    const std::size_t first = affected.size();
    _SpreadActive(affected);
    // A callback may switch other objects and so re-enter this method. With entries 0 to 2 here,
    // the nested call appends from 3 on and cuts the stack back to 3, leaving these intact.
    // Indices are used because the stack may reallocate meanwhile.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->_Refresh();
    affected.resize(first);
}

void SceneObject::_SpreadActive(std::vector<Component*>& affected) {
    const bool isActive = m_isActive && !m_isAssembling && !m_isDying && (!m_parent || m_parent->m_isActiveInScene);
    // The children's flags depend on this one, so if it is unchanged the whole subtree can be
    // skipped.
    if (isActive == m_isActiveInScene) return;
    m_isActiveInScene = isActive;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (SceneObject* child : m_children) child->_SpreadActive(affected);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_parent || m_isDying) return;
    if (parent && parent->IsUnder(*this)) throw Error(Path() + " cannot become its own descendant");
    if (parent && !parent->Life().IsAlive()) throw Error(Path() + " cannot move under a destroyed object");
    if (keep == Keep::World) {
        // All three world values are read before any local one changes, since they are derived
        // from the local values and the old parent.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        m_localPosition = parent ? parent->WorldToLocal(position) : position;
        m_localScale = parent ? DivideByScale(scale, parent->WorldScale()) : scale;
        SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    }
    _Detach();
    _Attach(parent);
    // Needed for either `keep`: even with unchanged local values, a new parent means a new world
    // matrix.
    _MarkMoved();
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnParentChanged(keep);
    _RefreshActive();
}

std::vector<SceneObject*>& SceneObject::_Siblings() const {
    return m_parent ? m_parent->m_children : Graph().m_roots;
}

void SceneObject::_Attach(SceneObject* parent) {
    m_parent = parent;
    _Siblings().push_back(this);
    if (m_parent) m_parent->_Tell(&Component::OnChildrenChanged);
}

void SceneObject::_Detach() {
    // The erase must come while m_parent is still set, because _Siblings picks the list by it.
    std::erase(_Siblings(), this);
    if (SceneObject* parent = std::exchange(m_parent, nullptr)) parent->_Tell(&Component::OnChildrenChanged);
}

void SceneObject::_Tell(void (Component::*callback)()) {
    // The size is read anew each turn and no iterator is held, so a callback may add components;
    // those are told as well.
    for (std::size_t i = 0; i < m_components.size(); ++i) (m_components[i].get()->*callback)();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // A child of the right name whose subtree lacks the rest does not end the search: for
        // "Card/Title", a second "Card" is tried if the first has no "Title".
        if (SceneObject* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name, Inactive inactive) const {
    for (SceneObject* child : m_children) {
        if (!child->m_isActive && inactive == Inactive::Skip) continue;
        if (SceneObject* found = child->m_name == name ? child : child->FindDescendant(name, inactive)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (m_isDying) return;
    auto& siblings = _Siblings();
    std::erase(siblings, this);
    // The index counts among the others, as the object is already out: in A, B, C, moving A to 1
    // gives B, A, C, and 9 is clamped to 2, giving B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (m_parent) m_parent->_Tell(&Component::OnChildrenChanged);
}

void SceneObject::_BeginAdd() {
    if (!Life().IsAlive()) throw Error(m_name + " is destroyed and takes no component");
    Graph().m_receiver = this;
}

void SceneObject::_FinishAdd(std::unique_ptr<Component> component) {
    // Stored before it is refreshed, so that a waking component can already be found through its
    // object.
    Component& added = *m_components.emplace_back(std::move(component));
    Graph()._ClaimWiredFields(added);
    added._Refresh();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == m_localPosition) return;
    m_localPosition = position;
    _MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == m_localRotation) return;
    m_localRotation = rotation;
    m_isEulerCurrent = false;
    _MarkMoved();
}

void SceneObject::SetLocalEuler(Vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
    // Stored after the rotation, whose setter drops the remembered angles. An equal rotation moves
    // nothing, but the angles are still replaced.
    m_localEuler = degrees;
    m_isEulerCurrent = true;
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    m_localScale = scale;
    _MarkMoved();
}

void SceneObject::_MarkMoved() {
    // A stale object has only stale descendants, because WorldMatrix brings the ancestors up to
    // date before the object itself. Stopping here is therefore enough, and several moves without
    // a read in between raise OnMoved once.
    if (std::exchange(m_isMatrixStale, true)) return;
    for (SceneObject* child : m_children) child->_MarkMoved();
    _Tell(&Component::OnMoved);
}

Quat SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (m_isMatrixStale) {
        const Mat4 local = Placement(m_localPosition, m_localRotation, m_localScale);
        m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
        m_isMatrixStale = false;
    }
    return m_worldMatrix;
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Undoes the placements from the root down. With a parent at (10, 0, 0) scaled by 2, the world
    // point (14, 0, 0) becomes (2, 0, 0). No matrix is inverted, so a zero scale is no obstacle.
    const Vec3 inParent = m_parent ? m_parent->WorldToLocal(point) : point;
    return DivideByScale(glm::inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

const std::vector<SceneObject*>& RootObjects() {
    return Graph().Roots();
}

SceneObject* FindObject(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view name = nameOrPath.substr(0, slash);
    for (SceneObject* root : RootObjects()) {
        if (!root->IsActiveInScene()) continue;
        SceneObject* found = root->Name() == name ? root : root->FindDescendant(name, Inactive::Skip);
        // Under each active root, just the first match of the leading name is tried. The rest of
        // the path may lead to an inactive object, since Find does not look at the switches.
        if (found && slash != nameOrPath.npos) found = found->Find(nameOrPath.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

}  // namespace yard
