#pragma once

#include "engine/scene/Node.h"
#include "platform/PlatformMessages.h"
#include "platform/SaveAlerts.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brelith {

class Lib_NetRespond;
class Lib_PayInterface;
class Lib_SavaDataListener;

/// The state of the latest purchase of one good.
struct Lib_PayRecord {
    enum class State { Running = -1, Idle = 0, Answered = 1 };

    int requestId = 0;
    int goodId = 0;
    bool result = false;
    State state = State::Running;
    /// Purchases of the good that came while this one was under way. The store never heard of them, so each is
    /// refused when this one's answer is delivered: their screens would otherwise wait for ever.
    std::vector<int> joinedRequestIds;
    /// This purchase's sale has been noted. A store that answers it again is not heard: the good would be owed twice.
    bool isSold = false;
};

/// The game's front end to the platform's store, account and cloud. It lives as long as the process, in no scene.
///
/// `init` asks for the network time. When that request ends, well or not, the back end is made and the per-frame
/// update starts. Answers of the platform are only noted when they arrive; the update then hands them on, in a fixed
/// order, as calls and notifications. Without a back end, requests do nothing. Frame thread only.
class Lib_GameAbout : public engine::Node {
public:
    static Lib_GameAbout* getInstance();
    ~Lib_GameAbout() override;

    // Start-up and time. The texts of `init` are ignored.
    bool init() override;
    bool init(const std::string& first);
    bool init(const std::string& first, const std::string& second);
    void update(float dt) override;
    void VELDRIM_initKjhgfdAsynTimeHandle(bool success, long long offset);
    /// Start-up has ended: the catalogue and the user's identity are known.
    bool VELDRIM_getKjhgfdIsAsynaTimeOver() const { return m_bIsAsynaTimeOver; }
    /// Has the next update ask for the network time again.
    void VELDRIM_asynKjhgfdNetTime();
    bool VELDRIM_getKjhgfdIsAsynNetTime() const { return m_bIsAsynNetTime; }

    /// Seeds all of the game's chance now, and makes start-up use the same seed in place of the clock.
    void setFixedSeed(long long seed);

    // Purchases and the catalogue.
    //
    // A good that the store has sold stays on the disk as undelivered until the game has granted and saved it, and the
    // two changes reach the disk together. What a killed game left undelivered, and what the store hands over with no
    // purchase of this run to answer, goes to the pay manager's fallback once a profile has been loaded to take it.

    /// Not sent while an earlier purchase of the good is under way: the request is refused once that one is answered.
    /// Without a back end, it is refused on the next update.
    void pay(int goodId, int requestId);
    /// The store's answer. Answers are noted by the update in the order they came, a bounded number a frame, so that
    /// a store handing over thousands at once never holds the frames up; `taken` runs right after its answer is
    /// noted, so that what the store changes then reaches the disk together with the note.
    void payResult(int goodId, bool success, std::function<void()> taken = {});
    /// A saved object has been loaded, so goods can be granted to it.
    void noteSaveLoaded() { m_hasLoadedSave = true; }
    std::string VELDRIM_getKjhgfdShopInfo();
    void VELDRIM_upKjhgfdShopInfo();
    std::string VELDRIM_getKjhgfdCommonInfo();

    // Subscriptions.
    /// Starts polling, beginning with the next update.
    void VELDRIM_upKjhgfdGoodInfoIsSubs();
    /// Asks once, now.
    void VELDRIM_toKjhgfdGoodInfoIsSubs();
    void VELDRIM_setKjhgfdGoodInfoSubsResult(bool subscribed);
    /// A plan's own flag changed. The store's last answer is announced again with it, so that a screen that showed
    /// the plans when the answer came before the flags shows them anew.
    void planFlagsChanged();
    /// Polls fast until `VELDRIM_stopKjhgfdRestoreSubs`.
    void VELDRIM_restoreKjhgfdSubs();
    void VELDRIM_stopKjhgfdRestoreSubs() { m_bIsRestoreSubs = false; }
    /// In milliseconds, to about seven digits.
    long long VELDRIM_getKjhgfdSubsExpireRemainTime() const;
    void VELDRIM_setKjhgfdSubsExpireRemainTime(long long milliseconds);

    // The account.
    void VELDRIM_loginKjhgfdHand();
    void VELDRIM_loginKjhgfdAuto();
    void VELDRIM_loginKjhgfdOut();
    void VELDRIM_setKjhgfdLoginInOver(bool success, const std::string& text);
    void VELDRIM_setKjhgfdLoginOutOver(bool success, const std::string& text);
    /// The platform names the current user, or the guest with an empty id. A login under way belongs to that user.
    void nameUser(const std::string& userId);
    bool VELDRIM_getKjhgfdIsLoginSuc() const { return m_bIsLoginSuc; }
    /// -1 while the answer is awaited, 1 once it has arrived, 0 once it has been announced.
    int VELDRIM_getKjhgfdLoginResult() const { return m_nLoginResult; }
    const std::string& VELDRIM_getKjhgfdIsLoginError() const { return m_sLoginError; }
    /// Downloads the current user's picture. While a login is under way, the picture is that login's: it waits until
    /// the login has been announced, and is dropped if the login failed. One download runs at a time; of the addresses
    /// that come meanwhile, the last is fetched next.
    void VELDRIM_loadKjhgfdUserHead(const std::string& url);
    void VELDRIM_loadKjhgfdUserHeadCallback(Lib_NetRespond* respond);

    // The cloud save.
    /// False for an empty record.
    bool VELDRIM_savaKjhgfdData(const std::string& record, int version);
    std::string VELDRIM_getKjhgfdNetSavaData();
    void VELDRIM_toKjhgfdGetNetData();
    /// Fetches the cloud save after a delay.
    void VELDRIM_toKjhgfdContaingGetNetData(float seconds);
    /// For a back end that pushes cloud records: the next update hands this one to every saved object.
    void queueNetData(std::string record) { m_dequeNetData.push_back(std::move(record)); }
    void VELDRIM_addKjhgfdSavaDataListener(Lib_SavaDataListener* listener);
    void VELDRIM_removeKjhgfdSavaDataListener(Lib_SavaDataListener* listener);
    SaveAlerts& saveAlerts() { return m_saveAlerts; }

    void VELDRIM_gameKjhgfdExit();

private:
    static constexpr int kAwaited = -1;
    static constexpr int kAnnounced = 0;
    static constexpr int kArrived = 1;

    /// A login or logout answer, announced in the order of arrival.
    struct AccountAnswer {
        bool isLogin = true;
        bool success = false;
        std::string text;
    };

    Lib_GameAbout();

    /// A store's answer on a sale, waiting to be noted.
    struct SaleAnswer {
        int goodId = 0;
        bool success = false;
        std::function<void()> taken;
    };

    Lib_PayRecord* findPayRecord(int goodId);
    void noteSaleAnswers();
    /// Whether the good is now owed.
    bool noteSaleAnswer(int goodId, bool success);
    void readUndeliveredGoods();
    void settleUndelivered(int goodId);
    void writeUndeliveredGoods() const;
    void handOverLeftoverGoods();
    void resynchronise();
    void announceAccountAnswers();
    void announceLogin(const AccountAnswer& answer);
    void announceLogout(const AccountAnswer& answer);
    void finishLogin();
    bool isLoginUnderWay() const;
    void startHeadDownload(const std::string& url);
    void countDownToCloudFetch(float dt);
    void deliverPurchases();
    void deliverCloudRecords();
    void announceSubscription();
    void pollSubscription(float dt);

    std::vector<Lib_PayRecord> m_vecPayRecords;
    std::deque<SaleAnswer> m_saleAnswers;
    /// As on the disk: sold, and not yet granted.
    std::vector<int> m_undeliveredGoods;
    /// Those of them that no purchase of this run will answer.
    std::deque<int> m_leftoverGoods;
    bool m_hasLoadedSave = false;
    /// In order of arrival, each once.
    std::vector<Lib_SavaDataListener*> m_setSavaDataListeners;
    std::deque<std::string> m_dequeNetData;
    bool m_bIsLoginSuc = false;
    int m_nLoginResult = kAwaited;
    int m_nLoginOutResult = kAwaited;
    std::string m_sLoginError;
    std::deque<AccountAnswer> m_accountAnswers;
    /// A login was asked for, and its answer has not been announced.
    bool m_isLoginAsked = false;
    /// Pictures that came for the login under way.
    std::vector<std::string> m_headUrlsOfLogin;
    /// The user that the platform named while a login was under way.
    std::string m_userOfLogin;
    /// A successful login, announced once the platform has named its user.
    bool m_isLoginAwaitingUser = false;
    bool m_isHeadDownloading = false;
    std::optional<std::string> m_nextHeadUrl;
    bool m_bIsAsynNetTime = false;
    float m_fGetNetDataTime = 0;
    bool m_bIsWaitGetNetData = false;
    bool m_bIsInit = false;
    bool m_bIsAsynaTimeOver = false;
    bool m_bIsNeedAsynNetTime = false;
    bool m_bIsPollSubs = false;
    bool m_bIsHaveSubsResult = false;
    bool m_bIsGoodInfoSubs = false;
    /// The store has answered whether the player subscribes at least once.
    bool m_hasSubsAnswer = false;
    float m_fSubsPollTime = 10;
    float m_fSubsPollCountdown = 0;
    bool m_bIsRestoreSubs = false;
    float m_fRestoreSubsPollTime = 0.5f;
    float m_fSubsExpireRemainTime = 0;
    std::unique_ptr<Lib_PayInterface> m_pPayInterface;
    std::optional<long long> m_fixedSeed;
    SaveAlerts m_saveAlerts;
};

}  // namespace Brelith
