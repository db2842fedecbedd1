#pragma once

#include <optional>
#include <string>

namespace Brelith {

/// Base of a saved object. The subclass turns its state into a text and back; this class wraps the text in versioned
/// records, one in the local store and one in the cloud, and decides at load which of them wins.
///
/// Every save raises the version and reaches the local store at once. Every tenth version also goes to the cloud. At
/// load the higher version wins, and the cloud on a tie, except that a record which can't be used in full never wins
/// over one that can. A guest has no cloud record.
///
/// Such a record is still restored from as far as it goes when there is nothing better, but its text is kept aside
/// before anything is written over it, under the user's id and "_unreadable" for the device's record and
/// "_unusableCloud" for the cloud's, with a number after the first copy; and the player is told.
class Lib_SavaDataListener {
public:
    Lib_SavaDataListener();
    virtual ~Lib_SavaDataListener();
    Lib_SavaDataListener(const Lib_SavaDataListener&) = delete;
    Lib_SavaDataListener& operator=(const Lib_SavaDataListener&) = delete;

    /// Restores the object for whoever is playing now. Later saves belong to that user, until the next load.
    void VELDRIM_loadKjhgfdData();
    /// Saves a new version. An `add` of ten or more always reaches the cloud.
    void VELDRIM_savaKjhgfdData(int add = 1);
    /// Saves when the object holds other than its last record says, and only once it has been loaded: before that,
    /// a save would put a new player's state over the stored one.
    void saveIfChanged();

    /// Reads the user's identity and both records.
    virtual void initSavaData();
    virtual std::string VELDRIM_getKjhgfdJsonData() { return m_jsonData; }
    /// False when the text can't be restored from.
    virtual bool VELDRIM_setKjhgfdDataWithJson(std::string text);
    /// Whether restoring from the text would take all that it says, and it says all that a save does.
    virtual bool isWholeText(const std::string& /*text*/) const { return true; }
    /// Whether the last restore mended what it read, so that the load ends with a save; asking forgets it.
    virtual bool takeMendedAtRestore() { return false; }
    /// Whether restoring `text` takes any of it, so that not all of the object starts afresh.
    virtual bool holdsAnyOf(const std::string& /*text*/) const { return true; }

    // For an object whose state is kept by a script.
    virtual void VELDRIM_savaKjhgfdJsonDataFromLua(std::string text);
    virtual std::string VELDRIM_getKjhgfdLocalDataToLua() { return m_local.text; }
    virtual std::string VELDRIM_getKjhgfdNetDataToLua() { return m_cloud.text; }

    virtual int VELDRIM_getKjhgfdLocalVersion() { return m_local.version; }
    virtual int VELDRIM_getKjhgfdNetVersion() { return m_cloud.version; }

    /// Takes a cloud record that was handed in rather than fetched.
    virtual void VELDRIM_setKjhgfdNetData(std::string record);
    virtual bool VELDRIM_savaKjhgfdLocalData(int version, const std::string& text);
    /// Reads the local record; true when it is valid.
    virtual bool VELDRIM_getKjhgfdLocalData();
    /// Lets a new account carry on from where the guest was.
    virtual void VELDRIM_setKjhgfdLocalToDefault();
    /// Sends nothing, and answers false, for a guest, after a load without a login, and while another user than the
    /// loaded one is logged in.
    virtual bool VELDRIM_savaKjhgfdNetData(int version, const std::string& text);
    /// Fetches the cloud record; true when it is valid.
    virtual bool VELDRIM_getKjhgfdNetData();
    /// The user whose record the device's saves go to: the one whose profile was loaded last.
    const std::string& ownerId() const;

private:
    struct Record {
        int version = 0;
        std::string text;

        static std::optional<Record> parse(const std::string& stored);
        std::string serialise() const;
        bool isBlank() const { return version < 1 && text.empty(); }
    };

    /// A version of its own, and a whole text.
    bool isUsable(const Record& record) const { return record.version > 0 && isWholeText(record.text); }
    bool restore(const std::string& text);
    bool restoreFromLocal();
    void restoreFromCloud();
    void setLocalValueAside();
    /// Copies `text` under `key`, or `key` and a number, unless one of those copies holds it. True when it made one.
    static bool setAside(const std::string& key, const std::string& text);
    void tellOfOddRecords(bool isLocalOdd, bool isCloudOdd);

    std::string m_jsonData;
    int m_version = 0;
    Record m_cloud{-1, {}};
    Record m_local{-1, {}};
    /// The cloud's answer as it came, for a copy when it is no usable record.
    std::string m_cloudStored;
    /// Whether the last text restored from was whole.
    bool m_isRestoredWhole = false;
    /// Whether the last load took anything from a record, or all of the object started afresh.
    bool m_isRestoredAny = false;
    /// The user whom the state in memory belongs to. A login changes the current user some frames before the reload.
    std::optional<std::string> m_loadedUserId;
    /// The stored value could not be read, or not in full, so it is copied before a save replaces it.
    bool m_isLocalUnread = false;
    /// Nobody was logged in at the last load, so it could not look at the cloud's record.
    bool m_isCloudUnseen = false;
};

}  // namespace Brelith
