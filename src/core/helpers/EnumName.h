// The names of enumerators, for enumerations declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>

namespace yard {

/// A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

}  // namespace yard
