// Customer service: keeps the help centre told about the language and the player.
#pragma once

#include <string>

namespace yard {

struct QKPlayer;

namespace QKECHelper {

/// Starts the help centre if the configuration has an app id for it.
void Init();
void SetLanguage(const std::string& language);
void SetPlayer(const QKPlayer& player);
void ShowFAQs();

}  // namespace QKECHelper
}  // namespace yard
