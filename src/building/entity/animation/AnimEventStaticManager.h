// What happens at which moment of which clip, for all characters: the dust under the workers' feet.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/access/Singleton.h"
#include "engine/system/Math.h"

namespace yard {

struct GfxEventStatic {
    float m_duration = 0;
    std::string m_gfxPath;
    std::string m_mountPt;
    Vec3 m_offset{0};
    Vec3 m_euler{0};
    bool m_isFollow = false;
    /// The path gets the character's area group appended.
    bool m_grpFlag = false;
};

/// Can be registered, but nothing plays it.
struct AudioEventStatic {
    std::string m_audioPath;
    float m_volume = 1;
    bool m_isFollow = false;
    bool m_grpFlag = false;
};

struct AnimEventStatic {
    /// Seconds into the clip at speed 1.
    float CreateTime;
    std::variant<GfxEventStatic, AudioEventStatic> what;
};

class AnimEventStaticManager : public Singleton<AnimEventStaticManager> {
public:
    using EventList = std::vector<AnimEventStatic>;

    AnimEventStaticManager();

    EventList& RegAnim(std::string_view anim) { return m_AnimEventStMap[std::string(anim)]; }
    void AddGfxEvent(std::string_view anim, float createTime, GfxEventStatic gfx);
    void AddAudioEvent(std::string_view anim, float createTime, AudioEventStatic audio);
    /// In order of time; null for a clip without events.
    const EventList* GetAnimEvents(std::string_view anim) const;
    void Release() { m_AnimEventStMap.clear(); }

    bool enableAnimEvent = true;

private:
    void _Insert(std::string_view anim, AnimEventStatic event);

    std::map<std::string, EventList, std::less<>> m_AnimEventStMap;
};

}  // namespace yard
