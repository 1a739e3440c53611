// One cell of the hexagon board.
#pragma once

#include "engine/scene/Component.h"

namespace yard {

class MeshRenderer;
class SphereCollider3D;

class ChessContainer : public Component {
public:
    static constexpr char colorName[] = "_MainTexColor";

    void Init();
    // A dragged piece can settle only on an open cell.
    void OpenContainer();
    void CloseContainer();
    bool IsOpen() const;
    void ShowLight(bool show);
    /// After a short random delay, so that the board's cells come and go scattered.
    void ShowContainerRender(bool show);
    void ShowContainerRenderNow(bool show);

    int Id = 0;

private:
    Ref<MeshRenderer> _render;
    Ref<SphereCollider3D> _sphereCollider;
    Ref<SceneObject> _touchRender;
};

}  // namespace yard
