#pragma once

#include <cstdint>
#include <string>

namespace Brelith {

/// The identity of a scene, layer or dialog: a name by which others ask for it, and a number unique in the process.
class Lib_UIBaseInfo {
public:
    const std::string& uiName() const { return m_uiName; }
    void setUIName(std::string name) { m_uiName = std::move(name); }
    std::int64_t uiId() const { return m_uiId; }

private:
    static inline std::int64_t g_nUIID = 0;

    std::string m_uiName;
    std::int64_t m_uiId = ++g_nUIID;
};

/// Lets a layer that is none of the framework's say what class it is.
class Lib_LayerInfo {
public:
    virtual ~Lib_LayerInfo() = default;
    virtual std::string VELDRIM_getKjhgfdClassName() const { return "Lib_LayerInfo"; }
};

}  // namespace Brelith
