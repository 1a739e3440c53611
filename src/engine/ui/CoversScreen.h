// Lets a shade inside a part of the screen cover all of it.
#pragma once

#include "engine/ui/Widget.h"

namespace yard {

/// Stretches its object over its parent and on to the edges of the screen wherever the parent stops short of them: a
/// shade in a window that keeps to a column over the middle dims the bars beside the column too.
class CoversScreen final : public Widget {
public:
    void OnResized() override { _Fit(); }

protected:
    void OnEnable() override { _Fit(); }
    void OnParentChanged(Keep keep) override;

private:
    void _Fit();
};

}  // namespace yard
