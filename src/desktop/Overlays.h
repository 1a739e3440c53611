// Shows the store sheet and the advertisement card, one at a time, above every window and with the game paused.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace yard {

class SceneObject;

/// A service.
class Overlays : public Tracked {
public:
    using Build = std::function<void(SceneObject& root)>;
    using OnClosed = std::function<void(bool isAccepted)>;

    using IsWanted = std::function<bool()>;

    /// Opens on a later frame, after those asked for before. `onClosed` runs once the game runs again. When its turn
    /// comes and `isWanted` says no, it is dropped without a word.
    void Show(std::string name, Build build, OnClosed onClosed, IsWanted isWanted = {});
    /// For the buttons of the open overlay.
    void Close(bool isAccepted);
    bool IsOpen() const { return static_cast<bool>(m_open); }

private:
    Routine _Run(std::string name, Build build, OnClosed onClosed, IsWanted isWanted);

    Ref<SceneObject> m_open;
    bool m_isAccepted = false;
};

}  // namespace yard
