// Helpers that show, colour and order interface objects.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

namespace yard {

class Button;
class Camera;
class Image;
class SceneObject;
class UIRect;

namespace UiUtil {

/// Null when the resource is missing.
MaterialPtr DefaultUIMaterial();

// A missing object or button is a logged error.
void SetActive(Ref<SceneObject> object, bool isActive);
bool GetActive(Ref<SceneObject> object);
void SetButtonActive(Ref<Button> button, bool isActive);

// A missing object is passed over.
void SetColorImage(Ref<SceneObject> object, Color color, bool recursive);
void SetColor(Ref<SceneObject> object, Color color, bool recursive);
void SetRendeQueue(Ref<SceneObject> object, int orderLayer, int renderQueue, bool recursive);

/// Where a point that the main camera sees lies in `rect`; nowhere in particular without a main camera.
Vec2 WorldPositionToUIRectPosition(Vec3 worldPoint, const UIRect& rect);
void ImageSetSize(Image& image, Vec2 size);

}  // namespace UiUtil
}  // namespace yard
