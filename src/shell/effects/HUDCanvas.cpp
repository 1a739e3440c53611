/*
 * Keeps the list of floating items: AddHUDItem takes an element from UIResourcesManager, fills it
 * and starts it, and OnFrame advances each one and hands it back once it is done. Release hands
 * back all that are still afloat.
 */
#include "shell/effects/HUDCanvas.h"

#include "core/access/InstanceGetter.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/system/Time.h"
#include "shell/effects/HUDItem.h"

namespace yard {

Ref<HUDCanvas> HUDCanvas::instance() {
    return InstanceGetter<HUDCanvas>::instance();
}

void HUDCanvas::OnWake() {
    InstanceGetter<HUDCanvas>::setInstance(this);
}

void HUDCanvas::AddHUDItem(std::string_view templatePath, std::string_view text, Vec3 from, Vec3 to) {
    SceneObject* object = UIResourcesManager::instance().LoadUIElem(templatePath);
    if (!object) return;
    object->SetParent(&Object(), Keep::Local);
    HUDItem& item = *Ref<HUDItem>(object->Get<HUDItem>());
    item.SetText(text);
    // Both points must be set before StartAnim, which copies them into the first leg.
    item.srcPos = from;
    item.destPos = to;
    m_hudList.push_back(item);
    item.StartAnim();
}

void HUDCanvas::OnFrame() {
    std::erase_if(m_hudList, [](const Ref<HUDItem>& item) {
        if (item && !item->OnUpdate(Time::Delta())) return false;
        // An item whose object has gone leaves the list too, with nothing to hand back.
        if (item) UIResourcesManager::instance().RecycleElem(item->Object());
        return true;
    });
}

void HUDCanvas::Release() {
    for (const Ref<HUDItem>& item : std::exchange(m_hudList, {})) {
        if (item) UIResourcesManager::instance().RecycleElem(item->Object());
    }
}

}  // namespace yard
