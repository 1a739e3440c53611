// Base of the states of a behaviour.
#pragma once

#include <string_view>

namespace yard {

class BuildingLogicWorld;
class NPC;

class AIStateBase {
public:
    virtual ~AIStateBase() = default;

    virtual void OnEnter() {}
    /// True when the state is done; without a `nextState` it stays all the same.
    virtual bool OnUpdate(float deltaTime) = 0;
    virtual void OnExit() {}

    std::string_view nextState;

protected:
    /// Written `return _GoOnTo("idle");`.
    bool _GoOnTo(std::string_view name) {
        nextState = name;
        return true;
    }
};

/// A state of the machine `Mode`.
template <class Mode>
class AIStateOf : public AIStateBase {
public:
    explicit AIStateOf(Mode& mode) : m_mode(mode) {}

protected:
    NPC& Owner() const { return m_mode.Owner(); }
    BuildingLogicWorld& logicWorld() const { return m_mode.logicWorld(); }

    Mode& m_mode;
};

}  // namespace yard
