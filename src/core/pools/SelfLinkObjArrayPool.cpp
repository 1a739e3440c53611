#include "core/pools/SelfLinkObjArrayPool.h"

#include <utility>

namespace yard {

void SelfLinkObjArrayPool::recycle(Link obj) {
    if (!obj) return;
    obj->reset();
    if (!_Has(obj->key())) return;
    Link* end = &m_data[obj->key()];
    while (*end) end = &(*end)->m_next;
    *end = std::move(obj);
}

SelfLinkObjArrayPool::Link SelfLinkObjArrayPool::alloc(int key, const std::type_info* type) {
    if (!_Has(key)) return nullptr;
    for (Link* link = &m_data[key]; *link; link = &(*link)->m_next) {
        auto& candidate = **link;
        if (!type || typeid(candidate) == *type) return std::exchange(*link, std::move(candidate.m_next));
    }
    return nullptr;
}

void SelfLinkObjArrayPool::gc() {
    for (Link& head : m_data) head.reset();
}

}  // namespace yard
