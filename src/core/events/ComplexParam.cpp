/*
 * Reports a failed As by the bag's actual class, which typeid reads from the object.
 */
#include "core/events/ComplexParam.h"

#include <fmt/format.h>

#include "engine/system/Error.h"

namespace yard {

void ComplexParamBase::_ThrowWrongBag(const std::type_info& wanted) const {
    throw Error(fmt::format("a {} was read as a {}", TypeName(typeid(*this)), TypeName(wanted)));
}

}  // namespace yard
