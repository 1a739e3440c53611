/*
 * Owns the characters by id and hands them between the map, the update list and the pool. A new
 * one starts at once, or waits in `m_CacheData` while a scene loads and is started by
 * `OnLoadSceneFinished`. The waiting list and the update list do not own their characters, so
 * removal clears them before the map lets go.
 */
#include "building/entity/C3DObjectManager.h"

#include "core/helpers/EnumName.h"
#include "core/io/CLog.h"

namespace yard {

BOOST_DESCRIBE_ENUM(ObjectType, e_none, e_gfx, e_Character, Count)

C3DCharacter& C3DObjectManager::AsyncCreateCharacter(int logicID, std::string_view prefabPath, Vec3 position,
                                                     float angleY, int layer, bool enableAnimEvent) {
    constexpr ObjectType type = ObjectType::e_Character;
    // Makes an empty slot for a new id; a filled one means the id is taken.
    std::unique_ptr<C3DCharacter>& character = m_dicCharacter[logicID];
    if (character) {
        CLog::LogError("asynccreate object type:{0} id:{1} already exist", EnumName(type), logicID);
        // The one who has the id is answered as it is; the other arguments are ignored.
        return *character;
    }
    character = s_ObjectPool.alloc(static_cast<int>(type));
    // The pool may have none to give.
    if (!character) character = std::make_unique<C3DCharacter>();
    character->Init(logicID, type, prefabPath, position, FromEuler({0, angleY, 0}), layer, enableAnimEvent);
    if (m_needCache) {
        m_CacheData.push_back(character.get());
    } else {
        _Start(*character);
    }
    return *character;
}

C3DCharacter* C3DObjectManager::GetChar(int id) const {
    const auto found = m_dicCharacter.find(id);
    return found == m_dicCharacter.end() ? nullptr : found->second.get();
}

void C3DObjectManager::DestoryObj(C3DBaseObject* obj) {
    if (!obj) return;
    removeFromUpdateList(*obj);
    if (obj->ObjType() != ObjectType::e_Character) {
        CLog::LogWarning("id {0} ot {1} not regist", obj->LogicID(), EnumName(obj->ObjType()));
        // Anything but a character is not owned here, so it is only reset.
        return obj->reset();
    }
    // One that is still waiting would otherwise be started after it went to the pool.
    std::erase(m_CacheData, obj);
    // Ownership passes to the pool, so the caller must not use `obj` afterwards.
    if (auto entry = m_dicCharacter.extract(obj->LogicID())) s_ObjectPool.recycle(std::move(entry.mapped()));
}

void C3DObjectManager::ClearAll() {
    clearUpdate();
    m_CacheData.clear();
    for (auto& [id, character] : std::exchange(m_dicCharacter, {})) s_ObjectPool.recycle(std::move(character));
}

void C3DObjectManager::OnLoadSceneFinished() {
    // Lowered first, so that characters made from here on start at once instead of joining a list
    // that is not read again.
    m_needCache = false;
    for (C3DCharacter* character : std::exchange(m_CacheData, {})) _Start(*character);
}

// Ticks begin here too, so a waiting character does not move or load.
void C3DObjectManager::_Start(C3DCharacter& character) {
    character.AsyncCreateObject(LoadPriority::eHigh);
    addToUpdateList(character);
}

}  // namespace yard
