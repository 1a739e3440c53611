/*
 * Loads the game's templates, materials and sounds in bulk and checks them against general rules
 * instead of one by one. The fixture starts a game and waits for it to load, so resources are
 * there before a test body runs. Problems during instantiation come to light through the error log
 * compared at the end, while sounds are read from their files and judged sample by sample.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Files.h"
#include "engine/ui/UIRect.h"
#include "support/Game.h"

namespace yard {
namespace {

struct ContentTest : testing::Test {
    ContentTest() { game.WaitUntilLoaded(); }

    Game game;
};

// Under an inactive parent, since most things may only wake in their own scene; the play tests wake them there.
TEST_F(ContentTest, EveryTemplateAndMaterialIsCompleteAndWired) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.Add<UIRect>();
    shelf.SetActive(false);
    const auto paths = Resources::Paths("", typeid(Template));
    // With no paths the loops below would pass without having checked anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) Instantiate(path, &shelf).DestroyNow();
    for (const std::string& path : Resources::Paths("", typeid(Material)))
        EXPECT_TRUE(Resources::Load<Material>(path)) << path;
    EXPECT_EQ(game.Errors(), "");
}

// Skips a 44-byte header and copies the rest as 16-bit samples, so a file of 144 bytes gives 50.
// The file must be at least as long as the header, because the subtraction is unsigned.
std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    constexpr std::size_t kHeaderBytes = 44;
    const std::string file = Files::Read(clip.file).value();
    std::vector<std::int16_t> samples((file.size() - kHeaderBytes) / 2);
    std::memcpy(samples.data(), file.data() + kHeaderBytes, 2 * samples.size());
    return samples;
}

TEST_F(ContentTest, SoundsLeaveHeadroomAndEndWhereTheyBegin) {
    const auto clips = Resources::LoadAll<AudioClip>("");
    EXPECT_EQ(clips.size(), 17u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name);
        const auto samples = SamplesOf(*clip);
        const auto [low, high] = std::ranges::minmax(samples);
        // The louder side counts. Negating low happens in int, so even -32768 becomes 32768
        // without overflow.
        EXPECT_THAT(std::max<int>(high, -low), testing::AllOf(testing::Gt(4000), testing::Lt(13'000)));
        // A small step from the last sample to the first keeps a repeated clip from clicking at
        // the seam.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 300);
    }
    EXPECT_GE(SamplesOf(*Resources::Require<AudioClip>("building/audio/bgm")).size(), 20u * 44'100);
}

}  // namespace
}  // namespace yard
