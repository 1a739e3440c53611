// Plays the effects registered for a character's clips at their moments.
#pragma once

#include <functional>
#include <vector>

#include "building/entity/animation/AnimDB.h"

namespace yard {

struct GfxEventStatic;
struct GfxOptions;

using PlayGfxHandler = std::function<int(std::string_view path, std::string_view mountPoint, const GfxOptions&)>;

class AnimEventManager {
public:
    /// The name must outlast the clip's playing.
    void OnAnimEvent(AnimEvent evt, std::string_view anim, float speed);
    void OnAnimUpdate(float deltaTime);
    void OnOwnerDestory();

    PlayGfxHandler PlayGfx;
    /// Above 0, it picks a variant of the effects that have them.
    int AreaGroup = 0;

private:
    /// One pass through one clip's events.
    struct AnimEventExector {
        std::string_view anim;
        float animSpeed = 1;
        float timePass = 0;
        std::size_t nextIdx = 0;
    };

    /// True once every event has fired.
    bool _Run(AnimEventExector& runner, float deltaTime) const;
    void _Fire(const GfxEventStatic& gfx) const;

    std::vector<AnimEventExector> m_exeBreathList;
};

}  // namespace yard
