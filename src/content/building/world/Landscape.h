// What the three worlds look like: their colours, and what is strewn about in them.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/effects/ParticleSettings.h"

namespace yard {

struct Landscape {
    enum class Where { Land, Water };

    struct Scatter {
        /// Each place takes one of these.
        std::vector<MeshPtr> props;
        int count = 0;
        /// From the building.
        Between distance;
        Between scale = 1;
        /// The radius that it keeps to itself and shades, before its scale; zero for none.
        float room = 0;
        Where where = Where::Land;
    };

    Color ground;
    Color patches;
    Color paving;
    Color road;
    Color fence;
    /// The hills that the road's tunnels run into.
    Color hills;
    /// With a sea, the land is an island that ends close behind the building.
    std::optional<Color> sea;
    std::vector<Scatter> scatters;
    /// One of these stands at even steps all round the edge of the world.
    std::vector<MeshPtr> horizon;
    bool snows = false;
};

Landscape GreenValley();
Landscape SunnyCoast();
Landscape FrostyPeaks();

}  // namespace yard
