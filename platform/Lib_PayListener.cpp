/*
 * Ties a purchase client's registration with the manager to its own lifetime; registering also
 * gives it the record that its requests are filed under.
 */
#include "platform/Lib_PayListener.h"

#include "platform/Lib_PayManager.h"

namespace Brelith {

Lib_PayListener::Lib_PayListener() {
    Lib_PayManager::getInstance()->VELDRIM_addKjhgfdPayListener(this);
}

Lib_PayListener::~Lib_PayListener() {
    Lib_PayManager::getInstance()->VELDRIM_removeKjhgfdPayListener(this);
}

void Lib_PayListener::pay(int goodId) {
    // The id is passed by value, so the manager can advance `g_nID` meanwhile.
    Lib_PayManager::getInstance()->pay(goodId, g_nID, this);
}

void Lib_PayListener::VELDRIM_setKjhgfdUserManager(Lib_PayListenerUserManager* record) {
    m_userManager = record;
    record->released = false;
    record->listener = this;
}

}  // namespace Brelith
