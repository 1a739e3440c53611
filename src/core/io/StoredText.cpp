#include "core/io/StoredText.h"

#include "engine/system/Log.h"
#include "engine/system/Prefs.h"

namespace yard {

bool ReadStoredText(std::string_view key, std::string_view warning,
                    const std::function<void(const std::string&)>& read) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return false;
    try {
        read(text);
        return true;
    } catch (const std::exception&) {
        Log::Warning("{}{}", warning, text);
        Prefs::KeepDamaged(key);
        return false;
    }
}

}  // namespace yard
