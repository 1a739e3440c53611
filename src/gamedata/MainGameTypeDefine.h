// Where the player is. The numbers are stored in the save.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

enum class MainGameTypeDefine { none = 0, e_Home = 1, e_Ball2048 = 2, e_Hex = 3, e_Billiard = 4 };
BOOST_DESCRIBE_ENUM(MainGameTypeDefine, none, e_Home, e_Ball2048, e_Hex, e_Billiard)

}  // namespace yard
