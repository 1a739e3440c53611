/*
 * Swaps the materials of recorded renderers to the top of a stack of file names, and puts the
 * originals back when the stack is empty. Init comes first, since only what it recorded is
 * touched.
 */
#include "core/entity/EntityRenderer.h"

#include "core/access/InstanceGetter.h"
#include "core/resources/MaterialManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace yard {

// Whatever a renderer wears at this moment is recorded as its original.
void EntityRenderer::Init(const SceneObject& go) {
    m_renderToOriMat.clear();
    for (MeshRenderer* renderer : go.GetAllInChildren<MeshRenderer>()) {
        if (renderer->Materials().size() == 1 && renderer->SharedMaterial()) {
            m_renderToOriMat.push_back({renderer, renderer->SharedMaterial()});
        }
    }
}

void EntityRenderer::SetMaterial(std::string_view relativeFile) {
    m_matStack.emplace_back(relativeFile);
    _WearTop();
}

// With A and then B put on, this takes B off and A shows again.
void EntityRenderer::RestoreMatrial() {
    if (!m_matStack.empty()) m_matStack.pop_back();
    _WearTop();
}

void EntityRenderer::Release() {
    m_matStack.clear();
    // Runs between the two clears: the empty stack makes it restore the originals, which it still
    // reads from the records.
    _WearTop();
    m_renderToOriMat.clear();
}

void EntityRenderer::_WearTop() {
    const MaterialPtr top =
        m_matStack.empty() ? nullptr : InstanceGetter<MaterialManager>::instance()->GetMaterial(m_matStack.back());
    for (const auto& [renderer, original] : m_renderToOriMat) {
        if (!renderer) continue;
        renderer->SetMaterial(top ? top : original);
        // The copy is shared, so it shows the texture of whoever put it on last.
        if (top) top->SetMainTexture(original->MainTexture());
    }
}

}  // namespace yard
