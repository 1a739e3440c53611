/*
 * Registers the nine building scenes and, through the other register functions, the templates used
 * in them. Each row of kSettings pairs a building's plan with a landscape and a sky. BuildScene
 * looks up that plan in BuildingDB, then adds air, scenery, festivities and a canvas for the
 * gains.
 */
#include "content/building/world/WorldContent.h"
#include "content/building/ui/BuildingWindows.h"

#include "building/data/BuildingDB.h"
#include "building/data/BuildingDefine.h"
#include "content/building/world/Atmosphere.h"
#include "content/building/world/Landscape.h"
#include "content/building/world/Lot.h"
#include "content/kit/Kit.h"
#include "engine/render/Bounds.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"
#include "shell/effects/HUDCanvas.h"
#include "shell/effects/HUDItem.h"

namespace yard {
namespace {

constexpr kit::SkyColors kMorning{Rgb(0x2f9df2), Rgb(0xd8ffff)};
constexpr kit::SkyColors kNoon{Rgb(0x1c8df0), Rgb(0xe0fffa)};
constexpr kit::SkyColors kEvening{Rgb(0xf9798f), Rgb(0xfff7a8)};
constexpr kit::SkyColors kFrost{Rgb(0x5a7df5), Rgb(0xffe6f2)};
constexpr kit::SkyColors kDusk{Rgb(0x6647d6), Rgb(0xffd0b0)};

/// Under the windows.
constexpr int kGainsOrder = -1;
/// The haze starts this far behind the building.
constexpr float kClearAir = 4;

struct Setting {
    /// The plan; the scene is "Building_" and this name.
    std::string_view building;
    Landscape (*landscape)();
    kit::SkyColors sky;
};

// A row's index is also its scenery seed, so a row inserted or moved changes the arrangement of
// the others it shifts.
constexpr Setting kSettings[] = {
    {"cottage", GreenValley, kMorning}, {"windmill", GreenValley, kNoon},     {"town_hall", GreenValley, kEvening},
    {"lighthouse", SunnyCoast, kNoon},  {"galleon", SunnyCoast, kEvening},    {"sun_palace", SunnyCoast, kMorning},
    {"pagoda", FrostyPeaks, kFrost},    {"candy_towers", FrostyPeaks, kNoon}, {"castle", FrostyPeaks, kDusk},
};

/// The x and z that the lowest layer covers.
Rect GroundPlan(const BuildingData& model) {
    // The list must not be empty, which BuildScene checks first. The first element stands for the
    // lowest layer, and only elements at exactly its height count.
    const BuildingElem& first = model.elemList.front();
    Bounds middles;
    for (const BuildingElem& elem : model.elemList) {
        if (elem.position.y == first.position.y) middles.Include(elem.position);
    }
    // The height of the first element's middle serves as half its width, which holds for cubes
    // standing on y = 0. With middles at height 0.5 and x from -2 to 2, the plan runs from -2.5 to
    // 2.5.
    const float reach = first.position.y;
    return {Vec2(middles.min.x, middles.min.z) - reach, Vec2(middles.max.x, middles.max.z) + reach};
}

void BuildScene(SceneObject& root, const Setting& setting) {
    const BuildingData* model = BuildingDB::instance().GetBuildingData(setting.building);
    const BuildingScriptData* script = BuildingDB::instance().GetBuildingScriptData(setting.building);
    // The logic world reports the missing file.
    if (!model || !script || model->elemList.empty()) return;

    const Lot lot(model->bounds);
    // The last camera's distance plus the clear air: an offset of (0, 6, 8) is 10 long, so the
    // haze starts at 14.
    root.Add<Atmosphere>(setting.sky, glm::length(script->cameraInfos.back().offset) + kClearAir);
    // The subtraction gives the row's index, 0 for the cottage and 8 for the castle. It works only
    // while `setting` refers into kSettings itself and not to a copy.
    BuildScenery(root.AddChild("Scenery"), lot, GroundPlan(*model), setting.landscape(), int(&setting - kSettings));
    BuildFestivities(root.AddChild("C_dynamic"), lot, model->elemList.back().position.y);

    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>(CanvasSpace::Screen, kGainsOrder);
    kit::Node(canvas, "Gains").Add<HUDCanvas>();
}

void BuildGain(SceneObject& root) {
    kit::Put(root, {}).Add<HUDItem>();
    kit::Icon(root, "icon", "Coin", {-26, 0}, 36);
    kit::AlignLeft(kit::Outlined(root, "text", "+1", {-6, 0}, 32, Rgb(0xfff2a8)));
}

}  // namespace

void RegisterBuildingWorldContent() {
    for (const Setting& setting : kSettings) {
        // Capturing the reference is sound because kSettings lasts as long as the program.
        Scenes::Register("Building_" + std::string(setting.building),
                         [&setting](SceneObject& root) { BuildScene(root, setting); });
    }
    RegisterTemplate(BuildingDefine::CAMERA, BuildCameraRig);
    RegisterTemplate(BuildingDefine::goldHud, BuildGain);
    RegisterBricks();
    RegisterFigures();
    RegisterVehicles();
    RegisterSiteEffects();
    RegisterBuildingWindows();
}

}  // namespace yard
