/*
 * Keeps a list of enabled canvases and turns the object tree under each outermost one into sorted
 * items to draw. Collect walks the tree and hands the inherited state and order down, Items sorts
 * what it finds, and Draw paints from the topmost item that hides the whole screen. The
 * RunningCanvases service, made on first use, starts pointer events and refits the listed canvases
 * in every layout phase, so they follow their cameras.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace yard {
namespace {

constexpr float kUnitsPerWorldUnit = 100;
constexpr float kCameraDepth = 100;
constexpr float kCameraReach = 1000;

void BuildInterfaceCamera(SceneObject& object) {
    Camera& camera = object.Add<Camera>();
    camera.isOrthographic = true;
    // Half the view's height in world units: 1280 / 100 / 2 = 6.4.
    camera.orthographicSize = Canvas::kDesignHeight / kUnitsPerWorldUnit / 2;
    camera.designAspect = Canvas::kWidth / Canvas::kDesignHeight;
    // It sees behind itself too, so a screen point at distance zero lies on the canvas and is drawn.
    camera.nearPlane = -kCameraReach;
    camera.farPlane = kCameraReach;
    camera.depth = kCameraDepth;
    camera.cullingMask = Layer::Mask(Layer::kUI);
    camera.backdrop = Backdrop::Keep;
    object.KeepAcrossScenes();
}

// State and order are passed by value, so what an object changes reaches its children but not its
// siblings.
void Collect(const SceneObject& object, UIState state, int order, std::vector<Canvas::Item>& items) {
    const std::size_t first = items.size();
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            widget->Influence(state);
            if (auto* graphic = dynamic_cast<Graphic*>(widget)) items.push_back({.graphic = graphic});
        } else if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            if (drawable->DrawsChildren()) {
                // A nested canvas adds no item of its own; it only changes the order for its
                // object and those below.
                order = drawable->sortingOrder;
            } else if (!object.Get<Canvas>()) {
                items.push_back({.drawable = drawable});
            }
        }
    }
    // Stamped after all components have run, so a widget's influence also covers a graphic that
    // comes before it on the same object.
    for (Canvas::Item& item : std::span(items).subspan(first)) {
        item.state = state;
        item.sortingOrder = order;
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) Collect(*child, state, order, items);
    }
}

bool HidesWholeScreen(const Canvas::Item& item) {
    if (!item.graphic || !item.graphic->IsSolid() || item.state.tint.a < 1 || item.state.clip) return false;
    const Rect bounds = item.graphic->GetRect().ScreenBounds();
    // Half a unit of slack lets a graphic count as covering when its edges fall just short of the
    // screen's.
    const Rect screen = Insets(0.5f).Shrink(Screen::Area());
    // The bounds of a turned graphic can contain the screen while its corners leave gaps, so
    // rotation rules it out.
    return Intersection(bounds, screen) == screen && item.graphic->Object().Rotation() == kNoRotation;
}

}  // namespace

struct RunningCanvases {
    RunningCanvases() {
        StartPointerEvents();
        Application::Current().AddToFrame(FramePhase::Layout, [this] {
            for (Canvas* canvas : list) canvas->_FitToCamera();
        });
    }

    std::vector<Canvas*> list;
    Ref<Camera> interfaceCamera;
};

Canvas::Canvas(CanvasSpace space, int order) : m_space(space) {
    sortingOrder = order;
    Object().GetOrAdd<UIRect>();
    // A world canvas keeps m_camera empty, which makes _FitToCamera leave its placing alone.
    if (space == CanvasSpace::World) return;
    m_camera = InterfaceCamera();
    // The interface camera's mask admits only this layer.
    Object().SetLayerInChildren(Layer::kUI);
    _FitToCamera();
}

Canvas::Canvas(Camera& camera, float distance, int order)
    : m_space(CanvasSpace::Screen), m_camera(camera), m_distance(distance) {
    sortingOrder = order;
    Object().GetOrAdd<UIRect>();
    _FitToCamera();
}

Camera& Canvas::InterfaceCamera() {
    Ref<Camera>& camera = Service<RunningCanvases>().interfaceCamera;
    if (!camera) camera = SceneObject::Assemble("InterfaceCamera", nullptr, BuildInterfaceCamera).Get<Camera>();
    return *camera;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases = Service<RunningCanvases>().list;
    // A nested canvas is dropped because the outer one collects its items. Dropping those without
    // a camera also lets the sort below dereference GetCamera.
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->_Outer() || !canvas->GetCamera(); });
    std::ranges::stable_sort(
        canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->GetCamera()->depth, canvas->sortingOrder); });
    return canvases;
}

Camera* Canvas::GetCamera() const {
    // The outermost canvas decides, so a nested one's own space and camera have no effect here.
    if (const Canvas* outer = _Outer()) return outer->GetCamera();
    return m_space == CanvasSpace::World ? Camera::Main() : m_camera.Get();
}

std::vector<Canvas::Item> Canvas::Items() const {
    std::vector<Item> items;
    Collect(Object(), {}, sortingOrder, items);
    // Stable, so items of equal order stay in tree order, parents before children.
    std::ranges::stable_sort(items, {}, &Item::sortingOrder);
    return items;
}

void Canvas::Draw(Painter& painter) {
    if (m_space == CanvasSpace::Screen && &painter.GetCamera() != GetCamera()) return;
    const std::vector<Item> items = Items();
    const auto cover = std::find_if(items.rbegin(), items.rend(), HidesWholeScreen);
    // A reverse iterator's base lies one past its item: with the cover at index 2, base is 3 and
    // drawing starts at 2.
    for (const Item& item : std::span(cover == items.rend() ? items.begin() : cover.base() - 1, items.end())) {
        const auto& [tint, clip, takesHits] = item.state;
        if (tint.a <= 0 || (clip && clip->IsEmpty())) continue;
        painter.state = {clip, tint.a, !testsDepth};
        if (item.drawable) {
            item.drawable->Draw(painter);
        } else if (item.graphic->GetColor().a > 0) {
            // The painter's state already carries the tint's alpha; passing it here as well would
            // hand it over twice.
            item.graphic->Paint(painter, WithAlpha(tint, 1));
        }
    }
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Service<RunningCanvases>().list.push_back(this);
    // Fits at once, without waiting for the next layout phase.
    _FitToCamera();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Service<RunningCanvases>().list, this);
}

const Canvas* Canvas::_Outer() const {
    // The search starts at the parent, so a canvas does not find itself.
    return Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
}

void Canvas::_FitToCamera() {
    if (!m_camera || _Outer()) return;
    const SceneObject& eye = m_camera->Object();
    const float parentScale = Object().Parent() ? Object().Parent()->WorldScale().x : 1;
    // The width is fixed and the height follows the aspect: 0.5 gives 720 by 1440.
    Object().Get<UIRect>()->SetSize({kWidth, kWidth / m_camera->Aspect()});
    Object().SetPosition(eye.Position() + eye.Forward() * m_distance);
    Object().SetRotation(eye.Rotation());
    // Makes kWidth units span the view at that distance: a half width of 3.6 gives 7.2 / 720 =
    // 0.01. Dividing by the parent's scale cancels what the object inherits.
    Object().SetLocalScale(2 * m_camera->HalfView(m_distance).x / kWidth / parentScale);
}

}  // namespace yard
