// Draws the interface objects under it in tree order, and lets the pointer reach them.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/Widget.h"

namespace yard {

class Graphic;

enum class CanvasSpace {
    /// Fills its camera's view, `Canvas::kWidth` units wide and as tall as the screen's shape makes it.
    Screen,
    /// Stands where its object is put, at its object's scale, seen by the main camera: for labels in a scene.
    World,
};

/// A canvas under another only gives its objects a sorting order of their own within the outermost one.
class Canvas final : public Drawable {
public:
    static constexpr float kWidth = 720;
    /// The height that the interface is designed for; a taller screen gives it more.
    static constexpr float kDesignHeight = 1280;

    /// A graphic, or a drawable such as a particle system, with what it inherits.
    struct Item {
        Graphic* graphic = nullptr;
        Drawable* drawable = nullptr;
        UIState state;
        int sortingOrder = 0;
    };

    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int order = 0);
    /// A screen canvas `distance` ahead of a scene's own camera; with a low order, that scene's background.
    Canvas(Camera& camera, float distance, int order);

    /// Made on first use and kept across scenes. It draws last, and a world unit is 100 canvas units.
    static Camera& InterfaceCamera();
    /// The running outermost canvases, in drawing order.
    static std::vector<Canvas*> All();

    /// Null for a world canvas while there is no main camera.
    Camera* GetCamera() const;
    /// In drawing order.
    std::vector<Item> Items() const;

    void Draw(Painter& painter) override;
    bool DrawsChildren() const override { return true; }

    /// True: meshes in front of it hide it.
    bool testsDepth = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct RunningCanvases;

    const Canvas* _Outer() const;
    void _FitToCamera();

    CanvasSpace m_space;
    Ref<Camera> m_camera;
    float m_distance = 0;
};

}  // namespace yard
