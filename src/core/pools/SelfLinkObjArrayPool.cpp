/*
 * Keeps one linked free list for each key, where objects join at the tail and the search starts at
 * the head, so the match that has been pooled longest leaves first.
 */
#include "core/pools/SelfLinkObjArrayPool.h"

#include <utility>

namespace yard {

void SelfLinkObjArrayPool::recycle(Link obj) {
    if (!obj) return;
    obj->reset();
    if (!_Has(obj->key())) return;
    ISelfLinkPoolObj<int>* last = nullptr;
    Link* end = &m_data[obj->key()];
    while (*end) {
        last = end->get();
        end = &last->m_next;
    }
    obj->m_pre = last;
    *end = std::move(obj);
}

SelfLinkObjArrayPool::Link SelfLinkObjArrayPool::alloc(int key, const std::type_info* type) {
    if (!_Has(key)) return nullptr;
    for (Link* link = &m_data[key]; *link; link = &(*link)->m_next) {
        auto& candidate = **link;
        if (type && typeid(candidate) != *type) continue;
        // The successor's back pointer has to change while candidate still owns it, before the
        // move below.
        if (candidate.m_next) candidate.m_next->m_pre = candidate.m_pre;
        candidate.m_pre = nullptr;
        return std::exchange(*link, std::move(candidate.m_next));
    }
    return nullptr;
}

void SelfLinkObjArrayPool::gc() {
    for (Link& head : m_data) head.reset();
}

}  // namespace yard
