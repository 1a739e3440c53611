// The player's key-value store. A frame's changes reach save.db as one transaction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace yard::Prefs {

using Value = std::variant<std::int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// A stored value of the wrong type or range reads as `fallback`, and is kept as by `KeepDamaged`.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
const Values& All();

/// Copies a value that cannot be understood to `<key>.damaged` (or the next free number, as `Files::DamagedSuffix`
/// names it), with a warning, before anything replaces it. A value kept already is not kept twice.
void KeepDamaged(std::string_view key);

// The application's side.
void Open(const std::filesystem::path& file);
/// Writes the changes so far. When the disk refuses, they stay pending for the next call.
void Commit();
/// False from a refused commit until one succeeds.
bool IsWritable();

}  // namespace yard::Prefs
