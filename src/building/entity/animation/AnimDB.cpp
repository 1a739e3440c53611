/*
 * Looks clips up in a fixed table by prefix, group and state, and builds names for clips outside
 * it. Both state lookups go through `ClipOf`, so a clip's name and its ground speed come from the
 * same row. Built names are kept in a shared set, because callers hold on to the views they get.
 */
#include "building/entity/animation/AnimDB.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <string>

#include "engine/system/Service.h"

namespace yard::AnimDB {
namespace {

struct StateClip {
    std::string_view name;
    float normalSpeed = -1;
};

struct ClipGroup {
    std::string_view prefix;
    AnimGroup group;
    std::array<StateClip, static_cast<std::size_t>(AnimState::count)> clips;
};

/// A prefix's normal group comes first.
constexpr ClipGroup kGroups[] = {
    {"worker", AnimGroup::e_normal, {{{"worker_idle"}, {"worker_walk", 1}, {"worker_fly", 1}}}},
    {"worker", AnimGroup::e_take, {{{"worker_Takeidle"}, {"worker_Takewalk", 0.8f}, {"worker_Takefly", 1}}}},
    {"superman", AnimGroup::e_normal, {{{"superman_idle"}, {"superman_fly2"}, {"superman_fly2"}, {"superman_take"}}}},
};

struct NameCache {
    std::set<std::string, std::less<>> names;
};

// The first row with the prefix is the fallback, and a later row replaces it only on an exact
// group match. So superman with `e_take` gets the normal row. Worker with `e_working` finds an
// empty fourth slot and gets the row's idle clip, with its speed of -1.
StateClip ClipOf(AnimState state, AnimGroup grp, std::string_view prefix) {
    const ClipGroup* found = nullptr;
    for (const ClipGroup& each : kGroups) {
        if (each.prefix == prefix && (!found || each.group == grp)) found = &each;
    }
    if (!found) return {};
    const StateClip& clip = found->clips.at(static_cast<std::size_t>(state));
    return clip.name.empty() ? found->clips.front() : clip;
}

}  // namespace

std::string_view GetRealStateAnimName(AnimState state, AnimGroup grp, std::string_view prefix) {
    return ClipOf(state, grp, prefix).name;
}

// A set's nodes stay in place as it grows, so earlier views remain valid. The lookup takes a view,
// and a string is made only for a new name.
std::string_view GetRealAnimName(std::string_view prefix, std::string_view post) {
    fmt::memory_buffer buffer;
    fmt::format_to(std::back_inserter(buffer), "{0}_{1}", prefix, post);
    const std::string_view name(buffer.data(), buffer.size());
    auto& names = Service<NameCache>().names;
    const auto known = names.find(name);
    return known != names.end() ? *known : *names.emplace(name).first;
}

float GetMoveAnimNormalSpeed(AnimState state, AnimGroup grp, std::string_view prefix) {
    return ClipOf(state, grp, prefix).normalSpeed;
}

}  // namespace yard::AnimDB
