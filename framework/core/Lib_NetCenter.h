#pragma once

#include <map>

#include "framework/core/Lib_Singleton.h"

namespace engine {
struct HttpResponse;
}

namespace Brelith {

class Lib_NetRequest;

/// Knows every live Lib_NetRequest by its id, sends them and routes the answers back. Requests call it themselves.
class Lib_NetCenter : public Lib_Singleton<Lib_NetCenter> {
public:
    /// False for null and for a request that is known already.
    bool VELDRIM_addKjhgfdNetRequest(Lib_NetRequest* request);
    /// False for null and for a request that is not known.
    bool VELDRIM_removeKjhgfdNetRequest(Lib_NetRequest* request);
    void VELDRIM_sendKjhgfdNet(Lib_NetRequest* request);
    /// Drops an answer whose tag is no live request's id.
    void VELDRIM_httpKjhgfdCallback(const engine::HttpResponse& response);

private:
    std::map<int, Lib_NetRequest*> m_requests;
};

}  // namespace Brelith
