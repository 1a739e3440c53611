// A recipe for a scene object: content builds it, the game makes as many as it likes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"

namespace yard {

class SceneObject;

class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    explicit Template(Builder build) : m_build(std::move(build)) {}
    /// A template that a field holds directly, without a resource path.
    static std::shared_ptr<Template> Make(std::string name, Builder build);

    /// The new object has the template's name and its local placement, and has woken when this returns.
    /// `prepare` sees it complete but not yet awake.
    SceneObject& Instantiate(SceneObject* parent = nullptr, const Builder& prepare = {}) const;
    /// Builds onto an object that the caller is assembling.
    void Build(SceneObject& root) const { m_build(root); }

private:
    Builder m_build;
};

using TemplatePtr = std::shared_ptr<Template>;

void RegisterTemplate(std::string_view path, Template::Builder build);
/// Throws an `Error` when nothing is registered at `path`.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);

}  // namespace yard
