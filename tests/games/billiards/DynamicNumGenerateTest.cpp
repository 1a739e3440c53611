/*
 * Checks the number painted on a billiards ball: its size and place on the texture, the sharing of
 * textures between balls, and texts that cannot be drawn in full. `Face` builds an object that
 * wears a number, and `Drawn` measures the painted pixels, so the tests judge the picture itself.
 * Textures come from a cache shared by all faces, while each face has its own material.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "games/billiards/DynamicNumGenerate.h"
#include "support/Game.h"

namespace yard {
namespace {

constexpr int kSide = DynamicNumGenerate::NUM_TEX_SIZE;

// Starts inside out, low at the far edge and high at -1, so the first painted pixel sets both
// corners. If nothing is painted, the size stays negative.
struct Box {
    IVec2 low{kSide};
    IVec2 high{-1};

    // Both corners belong to the box, hence the 1: from 3 to 5 is three pixels.
    IVec2 Size() const { return high - low + 1; }
    Vec2 Middle() const { return Vec2(low + high) / 2.0f; }
};

struct BallNumber : testing::Test {
    static DynamicNumGenerate& Face(std::string text) {
        SceneObject& face = SceneObject::Create("Face");
        // The renderer goes on first, with the ball material that the number is to be shown on.
        face.Add<MeshRenderer>(nullptr, Resources::Require<Material>("Billiards/Ball/Material/ball_1"));
        auto& number = face.Add<DynamicNumGenerate>();
        number.SetNumber(std::move(text));
        return number;
    }

    /// Around the pixels that are not clear.
    static Box Drawn(const DynamicNumGenerate& number) {
        const Texture& face = *number.dynamicNumTex();
        EXPECT_EQ(face.Size(), IVec2(kSide));
        Box box;
        for (int y = 0; y < face.Height(); ++y) {
            for (int x = 0; x < face.Width(); ++x) {
                // Pixels lie row by row, so y counts whole widths. An alpha of 0 is background.
                if (face.Pixels()[std::size_t(y) * face.Width() + x].a == 0) continue;
                box.low = glm::min(box.low, IVec2(x, y));
                box.high = glm::max(box.high, IVec2(x, y));
            }
        }
        return box;
    }

    /// The whole game, for the character pictures and the materials of its content.
    Game app;
};

TEST_F(BallNumber, TheLineShrinksByItsLengthAndSitsInTheMiddle) {
    struct Case {
        std::string text;
        float factor;
    };
    for (const Case& test : {Case{"2", 1}, Case{"64", 0.55f}, Case{"512", 0.37f}, Case{"1024", 0.299f}}) {
        const Box box = Drawn(Face(test.text));
        // The height must lie between 60% and 100% of the factor times `MaxH`. Were `MaxH` 100,
        // "64" could be 33 to 55 pixels high.
        EXPECT_LE(box.Size().y, static_cast<int>(test.factor * DynamicNumGenerate::MaxH)) << test.text;
        EXPECT_GE(box.Size().y, static_cast<int>(test.factor * DynamicNumGenerate::MaxH * 0.6f)) << test.text;
        EXPECT_NEAR(box.Middle().x, kSide / 2.0f, 3) << test.text;
        EXPECT_NEAR(box.Middle().y, kSide / 2.0f, 8) << test.text;
    }
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(BallNumber, EachTextIsBuiltOnceAndSharedByEveryBall) {
    DynamicNumGenerate& first = Face("128");
    // Taken after the first face, so "128" is already counted. Neither a second face nor setting
    // the same text again may add an entry.
    const std::size_t built = DynamicNumGenerate::spriteCache().size();
    DynamicNumGenerate& second = Face("128");
    EXPECT_EQ(first.dynamicNumTex(), second.dynamicNumTex());
    second.SetNumber("128");
    EXPECT_EQ(DynamicNumGenerate::spriteCache().size(), built);
    EXPECT_NE(first.material(), second.material()) << "each ball wears a material of its own";
    EXPECT_EQ(second.material()->GetTexture("_NumberTex"), second.dynamicNumTex());
}

TEST_F(BallNumber, SAndQAreDrawnWithThePicturesOfYAndW) {
    Face("sq");
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(BallNumber, ATooLongTextShrinksToFitTheFace) {
    const Box box = Drawn(Face("12345678901234"));
    EXPECT_GT(box.Size().x, kSide / 2);
    EXPECT_GE(box.low.x, 0);
    EXPECT_LT(box.high.x, kSide);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(BallNumber, AMissingCharacterIsALoggedErrorAndTheRestIsDrawn) {
    const Box box = Drawn(Face("4#"));
    EXPECT_EQ(app.Logged(LogLevel::Error, "no picture of the character '#'"), 1);
    // An empty box has a negative height, so this shows that the 4 was still painted.
    EXPECT_GT(box.Size().y, 0);
}

TEST_F(BallNumber, TheScaleWaitsForAFace) {
    SceneObject& face = SceneObject::Create("Face");
    face.Add<MeshRenderer>(nullptr, Resources::Require<Material>("Billiards/Ball/Material/ball_2"));
    auto& number = face.Add<DynamicNumGenerate>();
    // There is no material before the first number, so this call has nothing to write to and must
    // pass quietly. An empty text makes no texture either.
    number.SetScale(1.3f);
    EXPECT_EQ(number.material(), nullptr);
    number.SetNumber("");
    EXPECT_EQ(number.dynamicNumTex(), nullptr);
    number.SetNumber("8");
    number.SetScale(1.3f);
    EXPECT_EQ(number.material()->GetFloat("_Scale"), 1.3f);
}

}  // namespace
}  // namespace yard
