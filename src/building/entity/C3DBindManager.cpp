/*
 * Keeps both sides of a bond in step: the carrier lists what hangs on it and at which mount, and
 * the carried thing knows its holder. `BindToMe` and `UnBind` change the list, the holder and the
 * scene parent together. The pointers are not owned, so either side must call `Reset` before it
 * goes away.
 */
#include "building/entity/C3DBindManager.h"

#include <algorithm>

#include "core/helpers/StringEx.h"

namespace yard {

bool C3DBindManager::BindToMe(std::string_view mountName, IBinder& attacher, Vec3 offset, Quat rotation, float scale) {
    SceneObject* mount = m_owner.GetMountPoint(mountName);
    SceneObject* object = attacher.GetGameObject();
    if (HasBinded(attacher) || !mount || !object) return false;
    // The parent is set first, as the offset, rotation and scale below are relative to the mount.
    object->SetParent(mount, Keep::Local);
    object->SetLocalPosition(offset);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
    attacher.bindMgr().SetHolder(&m_owner);
    m_bindInfos.push_back({&attacher, std::string(mountName)});
    return true;
}

void C3DBindManager::UnBind(IBinder& attacher) {
    // Something that does not hang here is left alone, since its holder may be another.
    if (std::erase_if(m_bindInfos, [&](const Binding& each) { return each.binder == &attacher; }) == 0) return;
    attacher.bindMgr().SetHolder(nullptr);
    if (SceneObject* object = attacher.GetGameObject()) object->SetParent(nullptr);
}

// Each `UnBind` removes at least the last entry, so the loop ends. The holder's `UnBind` calls
// back `SetHolder` with null, which clears `m_holder` here.
void C3DBindManager::Reset() {
    while (!m_bindInfos.empty()) UnBind(*m_bindInfos.back().binder);
    if (m_holder) m_holder->bindMgr().UnBind(m_owner);
}

std::vector<IBinder*> C3DBindManager::GetBinders(std::string_view mount) const {
    std::vector<IBinder*> binders;
    for (const Binding& each : m_bindInfos) {
        if (each.mount == mount) binders.push_back(each.binder);
    }
    return binders;
}

bool C3DBindManager::HasBinded(const IBinder& attacher) const {
    return std::ranges::count(m_bindInfos, &attacher, &Binding::binder) > 0;
}

SceneObject* C3DBindManager::GetMountPoint(std::string_view name, std::string_view depends) const {
    for (IBinder* binder : GetBinders(depends)) {
        // The name may mean the attached thing itself, by the start of its own name, before any
        // joint on it. Earlier bindings win.
        if (StringEx::CustomStartsWith(binder->Name(), name)) return binder->GetGameObject();
        if (SceneObject* found = binder->GetMountPoint(name)) return found;
    }
    return nullptr;
}

}  // namespace yard
