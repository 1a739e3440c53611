#include "engine/system/Service.h"

#include <vector>

namespace yard::detail {
namespace {

struct Adopted {
    std::shared_ptr<void> service;
    void (*clearSlot)();
};

// Never destroyed: a service made outside any application must not be torn down after the statics it uses.
union Registry {
    std::vector<Adopted> services;
    constexpr Registry() : services() {}
    ~Registry() {}
};
constinit Registry s_registry;

}  // namespace

void AdoptService(std::shared_ptr<void> service, void (*clearSlot)()) {
    s_registry.services.push_back({std::move(service), clearSlot});
}

void DestroyServices() {
    while (!s_registry.services.empty()) {
        const Adopted youngest = std::move(s_registry.services.back());
        s_registry.services.pop_back();
        youngest.clearSlot();
    }
}

}  // namespace yard::detail
