// How components hear of touching colliders: after the step, so a handler may do anything to the bodies.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"

namespace yard {

class Collider2D;
class Collider3D;

/// Implemented by a component on the collider's object. Both sides of a pair hear of it.
template <class Collider>
class ContactListener {
public:
    virtual void OnContactBegin(Collider& /*other*/) {}
    /// Every later step of a lasting contact; 3D only.
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when the other collider is switched off or deactivated.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

using ContactListener2D = ContactListener<Collider2D>;
using ContactListener3D = ContactListener<Collider3D>;

template <class Collider>
class ContactQueue {
public:
    using Callback = void (ContactListener<Collider>::*)(Collider&);

    void Add(Callback callback, Ref<Collider> a, Ref<Collider> b) { m_waiting.push_back({callback, a, b}); }

    /// The second side hears even when the first side's handler has just deactivated the first.
    void Deliver() {
        std::swap(m_waiting, m_delivering);
        for (const Contact& contact : m_delivering) {
            const bool isExit = contact.callback == &ContactListener<Collider>::OnTriggerExit;
            if (!isExit && !(_IsActive(contact.a) && _IsActive(contact.b))) continue;
            _Tell(contact.callback, contact.a, contact.b);
            _Tell(contact.callback, contact.b, contact.a);
        }
        m_delivering.clear();
    }

private:
    struct Contact {
        Callback callback;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    static bool _IsActive(const Ref<Collider>& collider) { return collider && collider->Object().IsActiveInScene(); }

    static void _Tell(Callback callback, const Ref<Collider>& own, const Ref<Collider>& other) {
        for (std::size_t i = 0; _IsActive(own) && other && i < own->Object().Components().size(); ++i) {
            auto* listener = dynamic_cast<ContactListener<Collider>*>(own->Object().Components()[i].get());
            if (listener) Guarded([&] { (listener->*callback)(*other); });
        }
    }

    std::vector<Contact> m_waiting;
    std::vector<Contact> m_delivering;
};

}  // namespace yard
