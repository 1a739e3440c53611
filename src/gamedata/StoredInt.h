// An integer that mirrors one key of the preference store.
#pragma once

#include <algorithm>
#include <string_view>

#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
#include "engine/system/Prefs.h"

namespace yard {

class StoredInt {
public:
    /// `key` is a literal.
    explicit StoredInt(std::string_view key) : m_key(key) {}

    int Get() const { return m_value; }
    void Load(int fallback = 0) { m_value = Prefs::GetInt(m_key, fallback); }
    /// For what counts from 0: a negative value is kept aside and reads as 0.
    void LoadCount() { m_value = ReadStoredCount(m_key); }
    /// For what counts from 1: an absent key reads as 1, and so does anything lower, which is kept aside.
    void LoadOrdinal() { m_value = ReadStoredOrdinal(m_key); }
    /// For what has a sound range: a value outside it is kept aside and reads as the nearest bound, and then the
    /// answer is false.
    bool LoadInRange(int lowest, int highest, int absent) {
        m_value = ReadStoredInRange(m_key, lowest, highest, absent);
        return Prefs::GetInt(m_key, m_value) == m_value;
    }

    /// Writes only a value that differs, and answers whether it did.
    bool Set(int value) {
        if (value == m_value) return false;
        Write(value);
        return true;
    }

    std::string_view Key() const { return m_key; }
    /// For a value that cannot be used, before it is replaced.
    StoredCheck Check() const { return StoredCheck::OfPref(m_key); }

    void Write(int value) {
        m_value = value;
        Prefs::SetInt(m_key, value);
    }

private:
    std::string_view m_key;
    int m_value = 0;
};

}  // namespace yard
