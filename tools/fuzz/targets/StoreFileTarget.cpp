#include "tools/fuzz/targets/StoreFileTarget.h"

#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/io/StoreFile.h"
#include "game/state/ZUVOUsersManager.h"
#include "platform/Lib_CommonInfo.h"
#include "tools/harness/TempFolder.h"

#include <stdexcept>

namespace fuzz {

using engine::Store;

namespace {

/// What the examples hold: the guest's profile and a pack that the practice store owes.
constexpr const char* kRecord =
    "{\"Lib_Data\":\"{\\\"m_nActiveStage\\\":451,\\\"m_nCurrentCoin\\\":777}\\n\",\"version\":7}\n";
constexpr const char* kOwedKey = "practice.owed";
constexpr const char* kOwed = "3 ";
constexpr int kSavedCoins = 777;
constexpr int kNewPlayersCoins = 5000;
constexpr int kLaterCoins = 271828;

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

const std::string& profileKey() {
    return Brelith::Lib_CommonInfo::m_sDefaultUserID;
}

/// Closes the store before its folder goes, whatever the input did.
struct Closing {
    ~Closing() { Store::instance().close(); }
};

int loadedCoins() {
    ZUVOUsersManager* profile = ZUVOUsersManager::getInstance();
    profile->VELDRIM_reInitKjhgfd();
    profile->VELDRIM_loadKjhgfdData();
    return profile->VELDRIM_getCurrentKjhgfdCoin();
}

}  // namespace

/// Whatever the file holds, the game reads back both entries, or sets the file aside as it was and starts anew; then
/// it saves there and finds that save again.
void feedStoreFile(Session&, const std::string& bytes) {
    const harness::TempFolder folder;
    const std::string path = folder.write(engine::StoreFile::kFileName, bytes);
    Store& store = Store::instance();
    const Closing closing;
    if (store.open(folder.path())) {
        require(engine::Files::instance().read(path) == bytes, "a store that could not be opened was changed");
        return;
    }
    const bool isDamaged = store.wasDamaged();
    require(!isDamaged || engine::Files::instance().read(path + ".damaged-1") == bytes,
            "the damaged file was not kept as it was");
    const bool holdsAll = store.getString(profileKey()) == kRecord && store.getString(kOwedKey) == kOwed;
    const bool holdsNone = !store.contains(profileKey()) && !store.contains(kOwedKey);
    require(holdsAll || (isDamaged && holdsNone), "entries were lost or changed in silence");
    require(loadedCoins() == (holdsAll ? kSavedCoins : kNewPlayersCoins), "the profile didn't come back");

    ZUVOUsersManager::getInstance()->VELDRIM_setCurrentKjhgfdCoin(kLaterCoins);
    ZUVOUsersManager::getInstance()->VELDRIM_savaKjhgfdData();
    require(!store.isFailing(), "the store can't save after it opened");
    store.close();
    require(!store.open(folder.path()) && !store.wasDamaged(), "the store that was saved is damaged");
    require(loadedCoins() == kLaterCoins && store.contains(kOwedKey) == holdsAll, "a save was lost");
}

}  // namespace fuzz
