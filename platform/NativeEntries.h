#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// Everything that the Java side can tell the game. Each function is the body of the exported entry point of the same
/// name, and a stand-in for the Java side calls them directly.
///
/// All may be called from any thread. Unless it says otherwise, a function only posts its work to the frame thread,
/// where it is done before the next frame's updates.
namespace native {

/// com.vosk.ad.AdsApi
namespace AdsApi {

void nativePlayRewardResult(bool rewarded);
/// Answers `runOnUIMainThread`: runs the call-back stored under `id` at once, on the calling thread, once for each
/// request; a run beyond those asked for does nothing.
void nativeOnMainUIThread(int id, bool flag);

}  // namespace AdsApi

/// com.vosk.pay.JniApi
namespace JniApi {

void nativePayResult(int goodId, bool success);
/// The same, for a store that owes the good until the game has it: `taken` runs on the frame thread right after the
/// game has noted the answer, so that whatever the store changes there reaches the disk together with the game's note.
void nativePayResult(int goodId, bool success, std::function<void()> taken);
void nativeSetGoodInfoSubsResult(bool subscribed);
void nativeLoginInResult(bool success, std::string text);
void nativeLoginOutResult(bool success, std::string text);
void nativeDownLoadHeadUrl(std::string url);
/// Asks the game to call `toGetNetData` after that many seconds.
void nativeToContaingGetNetData(float seconds);
/// The network-corrected clock in milliseconds since 1970, read at once.
std::int64_t nativeGetNowTime();
void nativeSetSubsExpireReminTime(std::int64_t milliseconds);
void nativeSetShopSubs(int goodId, bool subscribed);
void nativeResetAllShopSubs();
/// Names the current user, or the guest for an empty id. A login that succeeded before its user was named waits for it.
void nativeSetCommonInfoUserId(std::string userId);

}  // namespace JniApi

/// com.vosk.ad.common.AdsAbout, the framework's own ad layer.
namespace AdsAbout {

/// A result of 1 means that the reward was earned.
void nativePlayRewardResult(int result);
/// The framework has no use for the rating's outcome.
void nativeRateGameResult();

}  // namespace AdsAbout

}  // namespace native
