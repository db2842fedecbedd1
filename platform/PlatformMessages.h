#pragma once

// Notifications by which the platform's answers reach the screens. All are posted on the frame thread.

/// A login ended, well or not; `Lib_GameAbout::VELDRIM_getKjhgfdIsLoginSuc` says which.
inline constexpr const char* MESSAGE_LOGIN_RESULT = "MESSAGE_LOGIN_RESULT";
inline constexpr const char* MESSAGE_LOGIN_OUT_RESULT = "MESSAGE_LOGIN_OUT_RESULT";
/// The profile's VIP flag was set from the store's answer.
inline constexpr const char* MESSAGE_VIP_IS_SUB = "MESSAGE_VIP_IS_SUB";
/// The download of the current user's picture ended, well or not.
inline constexpr const char* MESSAGE_DOWNLOAD_HEAD_OVER = "MESSAGE_DOWNLOAD_HEAD_OVER";
/// A reward video ended. Its object is an int: `kVideoRewarded` or `kVideoNotRewarded`.
inline constexpr const char* MESSAGE_ADVERTISE_WATCH_COMPLETE = "MESSAGE_ADVERTISE_WATCH_COMPLETE";

inline constexpr int kVideoRewarded = 1;
inline constexpr int kVideoNotRewarded = -1;
