/*
 * Keeps builders and runs them on new objects. `Instantiate` by path gets the template from the
 * resource store, then assembles an object from it.
 */
#include "engine/resources/Template.h"

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace yard {

TemplatePtr Template::Make(std::string name, Builder build) {
    auto made = std::make_shared<Template>(std::move(build));
    made->name = std::move(name);
    return made;
}

SceneObject& Template::Instantiate(SceneObject* parent, const Builder& prepare) const {
    return SceneObject::Assemble(name, parent, [&](SceneObject& root) {
        // Building comes first, so that `prepare` can change what the builder set up.
        m_build(root);
        if (prepare) prepare(root);
    });
}

void RegisterTemplate(std::string_view path, Template::Builder build) {
    // Copies the builder instead of moving it, because the maker runs again after an unload.
    Resources::Register<Template>(path, [build = std::move(build)] { return std::make_shared<Template>(build); });
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent) {
    return Resources::Require<Template>(path)->Instantiate(parent);
}

}  // namespace yard
