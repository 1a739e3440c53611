// Makes, ticks and pools the characters of a building scene, each under the id of its NPC.
#pragma once

#include <map>

#include "building/entity/C3DCharacter.h"
#include "core/pools/ObjArrayPool.h"

namespace yard {

class C3DObjectManager : public UpdateObjectManager {
public:
    /// The model arrives at a later tick. An id that is taken is a logged error, and answers the one who has it.
    C3DCharacter& AsyncCreateCharacter(int logicID, std::string_view prefabPath, Vec3 position, float angleY, int layer,
                                       bool enableAnimEvent);
    C3DCharacter* GetChar(int id) const;
    void DestoryObj(C3DBaseObject* obj);
    void ClearAll();

    // Between the two, new characters wait with asking for their models.
    void OnLoadScene() { m_needCache = true; }
    void OnLoadSceneFinished();

private:
    static constexpr std::size_t kMaxPooled = 50;

    void _Start(C3DCharacter& character);

    ObjArrayPool<C3DCharacter> s_ObjectPool{static_cast<std::size_t>(ObjectType::Count), kMaxPooled};
    std::map<int, std::unique_ptr<C3DCharacter>> m_dicCharacter;
    bool m_needCache = false;
    std::vector<C3DCharacter*> m_CacheData;
};

}  // namespace yard
