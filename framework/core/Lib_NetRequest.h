#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/core/Lib_NetRespond.h"

namespace Brelith {

/// One HTTP GET whose answer goes to a call-back on the frame thread. Make it with engine::make. Once sent, it stays
/// alive until it has been answered, and it can be sent again.
class Lib_NetRequest : public engine::Object {
public:
    using Callback = std::function<void(Lib_NetRespond*)>;
    using Params = std::map<std::string, std::string>;

    Lib_NetRequest();
    ~Lib_NetRequest() override;

    /// A subclass's query parameters. They go into the address as they are, so they must be encoded already.
    virtual Params getParams() { return {}; }
    /// The address without parameters.
    virtual std::string VELDRIM_getKjhgfdHttpUrl() { return m_url; }
    virtual void VELDRIM_sendKjhgfd(const std::string& url);
    virtual void VELDRIM_sendKjhgfd();
    virtual void VELDRIM_sendKjhgfd(Callback callback);
    virtual void VELDRIM_setKjhgfdNetCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void VELDRIM_callKjhgfdHttpback();
    virtual std::unique_ptr<Lib_NetRespond> VELDRIM_createKjhgfdNetRespond();

    int VELDRIM_getKjhgfdID() const { return m_id; }
    /// Made on first use, when a subclass can already supply its own kind.
    Lib_NetRespond* VELDRIM_getKjhgfdNetRespond();

    /// Free for the sender's use.
    std::string m_sUserText;

private:
    static inline int g_nNetRequestID = 0;

    int m_id = g_nNetRequestID++;
    Callback m_callback;
    std::unique_ptr<Lib_NetRespond> m_respond;
    std::string m_url;
};

}  // namespace Brelith
