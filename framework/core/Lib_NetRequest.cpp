#include "framework/core/Lib_NetRequest.h"

#include "framework/core/Lib_NetCenter.h"

namespace Brelith {

Lib_NetRequest::Lib_NetRequest() {
    Lib_NetCenter::getInstance()->VELDRIM_addKjhgfdNetRequest(this);
}

Lib_NetRequest::~Lib_NetRequest() {
    Lib_NetCenter::getInstance()->VELDRIM_removeKjhgfdNetRequest(this);
}

void Lib_NetRequest::VELDRIM_sendKjhgfd(const std::string& url) {
    m_url = url;
    Lib_NetCenter::getInstance()->VELDRIM_sendKjhgfdNet(this);
}

void Lib_NetRequest::VELDRIM_sendKjhgfd() {
    Lib_NetRequest::VELDRIM_sendKjhgfd(VELDRIM_getKjhgfdHttpUrl());
}

void Lib_NetRequest::VELDRIM_sendKjhgfd(Callback callback) {
    m_callback = std::move(callback);
    VELDRIM_sendKjhgfd();
}

void Lib_NetRequest::VELDRIM_callKjhgfdHttpback() {
    // A copy, because the call-back may send again with another one.
    if (const Callback callback = m_callback) callback(VELDRIM_getKjhgfdNetRespond());
}

std::unique_ptr<Lib_NetRespond> Lib_NetRequest::VELDRIM_createKjhgfdNetRespond() {
    return std::make_unique<Lib_NetRespond>();
}

Lib_NetRespond* Lib_NetRequest::VELDRIM_getKjhgfdNetRespond() {
    if (!m_respond) {
        m_respond = VELDRIM_createKjhgfdNetRespond();
        m_respond->m_requestId = m_id;
        m_respond->m_request = this;
    }
    return m_respond.get();
}

}  // namespace Brelith
