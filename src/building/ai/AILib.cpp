/*
 * Turns a behaviour's name into an object: a pooled one under that key comes first, otherwise a
 * search of a constant table finds the function that makes a new one.
 */
#include "building/ai/AILib.h"

#include "building/ai/AIBus.h"
#include "building/ai/AICitizenCar.h"
#include "building/ai/AISuperMan.h"
#include "building/ai/AITruck.h"
#include "building/ai/AIWorker.h"

namespace yard {
namespace {

struct AICreater {
    std::string_view name;
    std::unique_ptr<AIMode> (*create)();
};

template <class Mode>
constexpr AICreater kCreaterOf{Mode::name, []() -> std::unique_ptr<AIMode> { return std::make_unique<Mode>(); }};

// A mode can be made by name only when it is listed here. Its `key()` returns the same `name`, so
// a recycled one is found under it again.
constexpr AICreater AICreaterReg[] = {kCreaterOf<AIWorker>, kCreaterOf<AITruck>, kCreaterOf<AIBus>,
                                      kCreaterOf<AISuperMan>, kCreaterOf<AICitizenCar>};

}  // namespace

std::unique_ptr<AIMode> AILib::GetAI(const std::string& name) {
    if (auto spare = m_aiModePool.alloc(name)) return spare;
    const auto creater = std::ranges::find(AICreaterReg, name, &AICreater::name);
    return creater == std::end(AICreaterReg) ? nullptr : creater->create();
}

}  // namespace yard
