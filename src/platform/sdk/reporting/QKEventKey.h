// Keys of the advertisement-revenue events.
#pragma once

namespace yard::QKEventKey {

inline constexpr char IAA_Ad_Request[] = "iaa_ad_request";
inline constexpr char IAA_Ad_Request_AdUnit[] = "iaa_ad_request_adunit";
inline constexpr char IAA_Ad_Request_Result[] = "iaa_ad_request_result";
inline constexpr char IAA_Imps[] = "iaa_imps";
inline constexpr char IAA_Imps_Result[] = "iaa_imps_result";
inline constexpr char IAA_Completion[] = "iaa_completion";
inline constexpr char IAA_Click[] = "iaa_click";
inline constexpr char IAA_Click_Result[] = "iaa_click_result";
inline constexpr char IAA_Promot[] = "iaa_prompt";
inline constexpr char IAA_Reward_Grant[] = "iaa_reward_grant";
inline constexpr char IAA_Promot_Id[] = "iaa_promot_id";
inline constexpr char IAA_Btn_ABTest[] = "iaa_btn_abtest";

}  // namespace yard::QKEventKey
