/*
 * Free functions that switch, colour and sort interface objects and turn world points into
 * interface ones. The switching ones log a missing target, while colouring and sorting go through
 * `ComponentsOf`, which gives an empty list for it, so their loops do nothing.
 */
#include "shell/widgets/UiUtil.h"

#include "core/io/CLog.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace yard::UiUtil {
namespace {

bool IsPresent(const Ref<SceneObject>& object) {
    if (!object) CLog::LogError("gameObjectn is null !!!");
    return static_cast<bool>(object);
}

// The recursive search takes in inactive children too; the other gives one component at most, the
// one on the object itself.
template <class T>
std::vector<T*> ComponentsOf(const Ref<SceneObject>& object, bool recursive) {
    if (!object) return {};
    if (recursive) return object->GetAllInChildren<T>(Inactive::Include);
    T* own = object->Get<T>();
    return own ? std::vector{own} : std::vector<T*>();
}

template <class T>
void Recolor(const Ref<SceneObject>& object, Color color, bool recursive) {
    for (Graphic* graphic : ComponentsOf<T>(object, recursive)) {
        // Replaces whatever material the graphic had, not just its colour.
        graphic->SetMaterial(DefaultUIMaterial());
        graphic->SetColor(color);
    }
}

}  // namespace

MaterialPtr DefaultUIMaterial() {
    return Resources::Load<Material>("WheelFortune/Mat/DefaultUIMaterial");
}

void SetActive(Ref<SceneObject> object, bool isActive) {
    if (IsPresent(object)) object->SetActive(isActive);
}

bool GetActive(Ref<SceneObject> object) {
    // True only if the object is active in the scene, so a missing object reads as inactive.
    return IsPresent(object) && object->IsActiveInScene();
}

void SetButtonActive(Ref<Button> button, bool isActive) {
    if (!button) return CLog::LogError("button is null !!!");
    button->SetEnabled(isActive);
    button->SetInteractable(isActive);
    // Reaches the images of all children, and enabling paints them white, whatever tint they had
    // before.
    SetColorImage(button->Object(), isActive ? kWhite : Rgb(0), true);
}

void SetColorImage(Ref<SceneObject> object, Color color, bool recursive) {
    Recolor<Image>(object, color, recursive);
}

void SetColor(Ref<SceneObject> object, Color color, bool recursive) {
    Recolor<Graphic>(object, color, recursive);
}

void SetRendeQueue(Ref<SceneObject> object, int orderLayer, int renderQueue, bool recursive) {
    for (Renderer* renderer : ComponentsOf<Renderer>(object, recursive)) {
        // A renderer without a material has no queue to set but still gets its sorting order.
        if (renderer->SharedMaterial()) renderer->OwnMaterial()->SetRenderQueue(renderQueue);
        renderer->sortingOrder = orderLayer;
    }
}

Vec2 WorldPositionToUIRectPosition(Vec3 worldPoint, const UIRect& rect) {
    const Camera* camera = Camera::Main();
    // Goes by way of the screen: world to screen pixels, then pixels to the rect's own
    // coordinates.
    return camera ? rect.ScreenToLocal(camera->WorldToScreen(worldPoint)) : Vec2(0);
}

void ImageSetSize(Image& image, Vec2 size) {
    image.GetRect().SetSizeDelta(size);
}

}  // namespace yard::UiUtil
