#include "platform/sdk/records/Dictionary_QKKVObject.h"

#include "core/helpers/StringEx.h"

namespace yard {

std::string qk_detail::KeyOf(std::string fieldName) {
    return fieldName.replace(0, 1, StringEx::ToLowerEx(fieldName.substr(0, 1)));
}

}  // namespace yard
