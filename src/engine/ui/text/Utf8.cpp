/*
 * Leaves both directions to Boost.Nowide, which puts a replacement character where it cannot
 * decode, and does not fail.
 */
#include "engine/ui/text/Utf8.h"

#include <boost/nowide/utf/convert.hpp>

namespace yard {

std::u32string DecodeUtf8(std::string_view text) {
    return boost::nowide::utf::convert_string<char32_t>(text.data(), text.data() + text.size());
}

std::string EncodeUtf8(std::u32string_view text) {
    return boost::nowide::utf::convert_string<char>(text.data(), text.data() + text.size());
}

}  // namespace yard
