// The three tiers that a device is rated in.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

BOOST_DEFINE_ENUM_CLASS(QualityLv, low, medium, high)

}  // namespace yard
