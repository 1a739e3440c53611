// The one rule for a stored value outside what play can leave: it reads as the nearest sound value, with a warning,
// and what holds it is kept aside as it was, once, before anything replaces it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yard {

class StoredCheck {
public:
    /// For values held by the text or number under `key` of the preference store.
    static StoredCheck OfPref(std::string_view key);
    /// For values that several keys hold together, all of them kept aside at the first fault.
    static StoredCheck OfPrefs(std::vector<std::string> keys);
    /// For values held by a save file, whose copy is warned of as "`file` holds a value out of its range".
    static StoredCheck OfFile(const std::filesystem::path& file);

    /// `value` when it lies within [lowest, highest], else the nearest bound, warned of as "`what` value; it reads as
    /// bound".
    int Bound(std::string_view what, int value, int lowest, int highest);
    /// The same for a fraction; one that is not finite reads as `lowest`.
    float Bound(std::string_view what, float value, float lowest, float highest);
    /// Something stored that cannot be used at all, and is left out or replaced, with `warning`.
    void Reject(std::string_view warning);

private:
    explicit StoredCheck(std::function<void()> keepAside) : m_keepAside(std::move(keepAside)) {}

    std::function<void()> m_keepAside;
    bool m_isSound = true;
};

}  // namespace yard
