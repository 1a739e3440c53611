/*
 * Runs a small timeline for each playing clip that has registered events. A play or loop event
 * starts a pass at time zero, a stop event removes it, and `OnAnimUpdate` moves the passes on and
 * fires what has come due. A pass keeps the clip's name and an index, and looks the event list up
 * anew in each update.
 */
#include "building/entity/animation/AnimEventManager.h"

#include "building/entity/animation/AnimEventStaticManager.h"
#include "core/entity/GfxPlayer.h"

namespace yard {

void AnimEventManager::OnAnimEvent(AnimEvent evt, std::string_view anim, float speed) {
    const auto& registry = AnimEventStaticManager::instance();
    if (!registry.enableAnimEvent) return;
    // A clip has one pass at most, so a loop or a replay starts over instead of firing twice.
    std::erase_if(m_exeBreathList, [&](const AnimEventExector& runner) { return runner.anim == anim; });
    if (evt != AnimEvent::e_AnimStop && registry.GetAnimEvents(anim)) m_exeBreathList.push_back({anim, speed});
}

void AnimEventManager::OnAnimUpdate(float deltaTime) {
    // Backwards, so that erasing a finished pass does not skip another.
    for (auto i = std::ssize(m_exeBreathList) - 1; i >= 0; --i) {
        if (_Run(m_exeBreathList[i], deltaTime)) m_exeBreathList.erase(m_exeBreathList.begin() + i);
    }
}

void AnimEventManager::OnOwnerDestory() {
    m_exeBreathList.clear();
    PlayGfx = nullptr;
}

bool AnimEventManager::_Run(AnimEventExector& runner, float deltaTime) const {
    const auto* events = AnimEventStaticManager::instance().GetAnimEvents(runner.anim);
    runner.timePass += deltaTime;
    for (; events && runner.nextIdx < events->size(); ++runner.nextIdx) {
        const AnimEventStatic& event = (*events)[runner.nextIdx];
        // Event times are for speed 1: one at 0.8 fires after 0.4 seconds at speed 2. The list is
        // in order of time, so nothing behind this event is due either. A long frame can fire
        // several.
        if (event.CreateTime / runner.animSpeed > runner.timePass) return false;
        if (const auto* gfx = std::get_if<GfxEventStatic>(&event.what)) _Fire(*gfx);
    }
    return true;
}

void AnimEventManager::_Fire(const GfxEventStatic& gfx) const {
    if (!PlayGfx) return;
    std::string_view path = gfx.m_gfxPath;
    // With area group 2, the path "dust" becomes "dust_2".
    if (gfx.m_grpFlag && AreaGroup > 0) path = AnimDB::GetRealAnimName(path, std::to_string(AreaGroup));
    PlayGfx(path, gfx.m_mountPt,
            {.offset = gfx.m_offset, .euler = gfx.m_euler, .length = gfx.m_duration, .isFollow = gfx.m_isFollow});
}

}  // namespace yard
