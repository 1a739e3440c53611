/*
 * Describes three worlds as plain data: colours for the ground, and lists of props with their
 * number, distance, scale and room. The scenery builder strews the scatters in the order they are
 * listed, and each must find space among those before it. Large props therefore come first, and
 * small ones without room last.
 */
#include "content/building/world/Landscape.h"

#include "content/building/world/Props.h"

namespace yard {

using namespace props;

Landscape GreenValley() {
    constexpr Color kLeaves = Rgb(0x3fb84a);
    // One mesh listed twice takes two of the five chances, so about 40 in 100 of these trees are
    // oaks. Repeating an entry is how a prop is made more common.
    const MeshPtr oak = RoundTree(kLeaves);
    return {
        .ground = Rgb(0x8fd94f),
        .patches = Rgb(0x9fe25a),
        .paving = Rgb(0xf7dfae),
        .road = Rgb(0x77748f),
        .fence = kWhite,
        .hills = Rgb(0x6cc94c),
        .scatters = {{{oak, oak, RoundTree(Rgb(0xff94bd)), RoundTree(Rgb(0xffb52e)), Fir(Rgb(0x1f9a5c), Rgb(0x35b56a))},
                      46,
                      {5.5f, 14.5f},
                      {0.85f, 1.25f},
                      0.8f},
                     {{Bush(kLeaves), Bush(kLeaves), Rock(Rgb(0xb9b6cc))}, 36, {4, 13}, {0.7f, 1.2f}, 0.5f},
                     {{Sheep()}, 12, {5, 11}, 1.1f, 0.4f},
                     {{Flowers(kWhite), Flowers(Rgb(0xff7da8)), Flowers(Rgb(0xffe45c)), Tuft(Rgb(0x62c443))},
                      190,
                      {3, 13},
                      {0.8f, 1.2f}}},
        .horizon = {Hill(Rgb(0x6cc94c)), Hill(Rgb(0x4fbb5c)), Hill(Rgb(0x8ad455))}};
}

// The sea turns the land into an island, and with no `horizon` no hills are raised around it. The
// boats and waves may be drawn at distances that still lie on land; `where` has those places
// refused and tried again.
Landscape SunnyCoast() {
    constexpr auto kWater = Landscape::Where::Water;
    return {.ground = Rgb(0xffe3a1),
            .patches = Rgb(0xffecb8),
            .paving = Rgb(0xffeee0),
            .road = Rgb(0x8a84a0),
            .fence = Rgb(0xc98a4e),
            .hills = Rgb(0x6fcf5a),
            .sea = Rgb(0x1fb4ec),
            .scatters = {
                {{Palm()}, 30, {5, 14}, {0.95f, 1.35f}, 0.7f},
                {{Parasol(Rgb(0xf9574a)), Parasol(Rgb(0x16bdb5)), Parasol(Rgb(0xff8fc7))}, 14, {5, 12}, 0.9f, 0.8f},
                {{Bush(Rgb(0x3fbf62)), Rock(Rgb(0xd9b59c))}, 26, {4, 14}, {0.7f, 1.2f}, 0.5f},
                {{Starfish(), Tuft(Rgb(0x8fcf55)), Tuft(Rgb(0x8fcf55))}, 110, {3, 14}, {0.8f, 1.3f}},
                {{Sailboat(Rgb(0xf9574a)), Sailboat(Rgb(0xffcb2e)), Islet()}, 16, {9, 17}, {0.9f, 1.2f}, 1.3f, kWater},
                {{Wave()}, 130, {7, 18}, {0.6f, 1.4f}, 0, kWater}}};
}

Landscape FrostyPeaks() {
    // Two of the four entries, so about half of these trees.
    const MeshPtr fir = Fir(Rgb(0x1c9a78), kWhite);
    // The horizon has a single mesh, so its mountains differ only by their turn and height.
    // `snows` makes BuildScenery add the falling flakes.
    return {
        .ground = Rgb(0xedf4ff),
        .patches = Rgb(0xdbe8ff),
        .paving = Rgb(0xcfc6e6),
        .road = Rgb(0x6f7199),
        .fence = Rgb(0xb9703d),
        .hills = Rgb(0xe6efff),
        .scatters =
            {{{fir, fir, Fir(Rgb(0x2f86b8), kWhite), RoundTree(Rgb(0xffa6cf))}, 56, {5.5f, 16}, {0.85f, 1.35f}, 0.7f},
             {{Snowman()}, 9, {5, 11}, 1.1f, 0.4f},
             {{Rock(Rgb(0x9a9fd0)), Bush(Rgb(0xf2f7ff)), Bush(Rgb(0x2fae8a))}, 44, {4, 13}, {0.6f, 1.1f}, 0.5f},
             {{Tuft(Rgb(0x8fd0e8)), Flowers(Rgb(0xb58cff))}, 70, {3, 13}, {0.8f, 1.2f}}},
        .horizon = {Mountain()},
        .snows = true};
}

}  // namespace yard
