// Which clip each kind of character plays in each state.
#pragma once

#include <string_view>

namespace yard {

enum class AnimState { e_idle, e_walk, e_fly, e_working, count };
/// `e_take` is carrying bricks.
enum class AnimGroup { e_normal, e_take, count };
enum class AnimEvent { e_PlayAnim, e_AnimLoop, e_AnimStop };

namespace AnimDB {

/// Empty for a prefix without clips. A missing group is the normal one, and a missing state is idle.
std::string_view GetRealStateAnimName(AnimState state, AnimGroup grp, std::string_view prefix);
/// "prefix_post"; the text stays for the whole run.
std::string_view GetRealAnimName(std::string_view prefix, std::string_view post);
/// The ground speed that the state's clip shows at play speed 1, or -1.
float GetMoveAnimNormalSpeed(AnimState state, AnimGroup grp, std::string_view prefix);

}  // namespace AnimDB
}  // namespace yard
