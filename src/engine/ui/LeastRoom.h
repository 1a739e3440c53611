// Gives an object that stretches over its parent at least so much room: a shorter parent shows all of it smaller.
#pragma once

#include "engine/ui/Widget.h"

namespace yard {

/// On a parent shorter than `height`, the object is scaled down to fit that height into it. Set the fields before the
/// object wakes.
class LeastRoom final : public Widget {
public:
    void OnResized() override { _Fit(); }

    float height = 0;
    /// Widened in its own units as much as it is scaled down, so that it still covers the whole parent; otherwise it
    /// keeps its width in its own units, and leaves the parent's sides to what is behind.
    bool fillsWidth = true;

protected:
    void OnEnable() override { _Fit(); }
    void OnParentChanged(Keep keep) override;

private:
    void _Fit();
};

}  // namespace yard
