/*
 * Builds the error thrown by Args::Get, naming the wanted type and the stored one, or "nothing"
 * past the end.
 */
#include "core/events/Args.h"

#include <fmt/format.h>

#include "engine/system/Error.h"

namespace yard {

void Args::_ThrowMissing(std::size_t index, const std::type_info& wanted) const {
    const std::string found = index < size() ? TypeName(m_values[index].type()) : "nothing";
    throw Error(fmt::format("argument {} should be {} but is {}", index, TypeName(wanted), found));
}

}  // namespace yard
