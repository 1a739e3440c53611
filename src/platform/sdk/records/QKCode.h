// The codes and messages of the SDK's results.
#pragma once

namespace yard {

namespace QKCode {
inline constexpr int Success = 0;
inline constexpr int NET_Error = 10000;
inline constexpr int Init_Miss = 10003;
inline constexpr int Editor_Disable = 10004;
inline constexpr int Unknown = 10005;
inline constexpr int ConfigId_Error = 10006;
inline constexpr int Passport_Success_offline = 20000;
inline constexpr int Passport_Bind_Others = 20018;
inline constexpr int Passport_Miss_Login = 21001;
inline constexpr int Social_FB_Error = 41001;
inline constexpr int Social_FB_Cancelled = 41002;
inline constexpr int Social_FB_DetailFailed = 41003;
inline constexpr int Social_FB_MissInit = 41004;
}  // namespace QKCode

namespace QKMessage {
inline constexpr char Success[] = "Success";
inline constexpr char NET_Error[] = "Net error";
inline constexpr char Init_Miss[] = "Missing init SDK";
inline constexpr char Editor_Disable[] = "Editor disable";
inline constexpr char Unknown[] = "Unknown error";
inline constexpr char ConfigId_Error[] = "ConfigId error";
inline constexpr char Passport_Success_offline[] = "[PASSPORT] Offline mode success";
inline constexpr char Passport_Miss_Login[] = "[Passport] User not loggedin";
inline constexpr char Social_FB_Cancelled[] = "[FB] User cancelled";
inline constexpr char Social_FB_DetailFailed[] = "[FB] Get user data failed";
inline constexpr char Social_FB_MissInit[] = "[FB] Missing init";
}  // namespace QKMessage

}  // namespace yard
