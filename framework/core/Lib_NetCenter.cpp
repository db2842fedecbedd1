#include "framework/core/Lib_NetCenter.h"

#include "engine/io/Http.h"
#include "framework/core/Lib_NetRequest.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

constexpr int kTimeoutSeconds = 10;

std::string addressOf(Lib_NetRequest& request) {
    std::string address = request.VELDRIM_getKjhgfdHttpUrl();
    if (address.ends_with('?')) address.pop_back();
    char separator = '?';
    for (const auto& [key, value] : request.getParams()) {
        address += std::exchange(separator, '&') + key + '=' + value;
    }
    return address;
}

}  // namespace

bool Lib_NetCenter::VELDRIM_addKjhgfdNetRequest(Lib_NetRequest* request) {
    return request && m_requests.emplace(request->VELDRIM_getKjhgfdID(), request).second;
}

bool Lib_NetCenter::VELDRIM_removeKjhgfdNetRequest(Lib_NetRequest* request) {
    return request && m_requests.erase(request->VELDRIM_getKjhgfdID()) > 0;
}

void Lib_NetCenter::VELDRIM_sendKjhgfdNet(Lib_NetRequest* request) {
    if (!request) return;
    engine::HttpClient& client = engine::HttpClient::instance();
    client.setConnectTimeout(kTimeoutSeconds);
    client.setReadTimeout(kTimeoutSeconds);
    client.get({addressOf(*request), Lib_StringTools::VELDRIM_toKjhgfdString(request->VELDRIM_getKjhgfdID()),
                [this, keptAlive = engine::Ref(request)](const engine::HttpResponse& response) {
                    VELDRIM_httpKjhgfdCallback(response);
                }});
}

void Lib_NetCenter::VELDRIM_httpKjhgfdCallback(const engine::HttpResponse& response) {
    const auto found = m_requests.find(Lib_StringTools::VELDRIM_toKjhgfdInt(response.tag));
    if (found == m_requests.end()) return;
    Lib_NetRequest* request = found->second;
    Lib_NetRespond* respond = request->VELDRIM_getKjhgfdNetRespond();
    if (!response.answered) {
        respond->VELDRIM_setKjhgfdFalseRespond(Lib_NetRespond::kNoCode, response.error);
    } else if (response.isOk()) {
        respond->VELDRIM_setKjhgfdSucRespond(response.status, response.body.data(),
                                             static_cast<unsigned>(response.body.size()));
    } else {
        respond->VELDRIM_setKjhgfdFalseRespond(response.status, response.body);
    }
    request->VELDRIM_callKjhgfdHttpback();
}

}  // namespace Brelith
