// One configuration table: its rows by id, in the order of its file.
#pragma once

#include <ranges>
#include <string>

#include "core/access/Singleton.h"
#include "core/helpers/OrderedMap.h"

namespace yard {

/// For the records of Configs.h. Rows stay where they are until the next `Reload`.
template <class Record>
class ConfigManager : public Singleton<ConfigManager<Record>> {
public:
    static std::string FILE_NAME();
    /// The file name of the table's variants for the test groups, "{0}" standing for the group's index.
    static std::string TEST_FILE_NAME();
    /// The name of the table's variant for a test group. No variant is ever read.
    static std::string GetTestConfigName(int idx);

    /// Null, in silence, when there is no such row.
    const Record* GetConfig(int id) const { return m_data.Find(id); }
    /// For a row the caller cannot do without: throws an `Error` naming the table and the id, which the frame logs.
    const Record& Require(int id) const;
    /// For a table of levels: no row follows this one.
    bool IsLastLevel(int id) const { return !GetConfig(id + 1); }
    auto Rows() const { return std::views::values(m_data); }
    int Count() const { return static_cast<int>(m_data.size()); }

    /// False, keeping the rows, when the file is missing or empty. A malformed one throws, naming row and column.
    bool Reload(const std::string& filename);

    OrderedMap<int, Record> m_data;
};

}  // namespace yard
