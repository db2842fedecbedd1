#pragma once

namespace Brelith {

class Lib_PayListener;

/// Links a purchase client to its purchases. The purchase manager owns these and reuses the released ones.
struct Lib_PayListenerUserManager {
    bool released = false;
    Lib_PayListener* listener = nullptr;
};

/// Second base of a screen that sells goods. It hears the answers to its own purchases for as long as it lives.
class Lib_PayListener {
public:
    /// The id of the next purchase request.
    static inline int g_nID = 0;

    Lib_PayListener();
    virtual ~Lib_PayListener();
    Lib_PayListener(const Lib_PayListener&) = delete;
    Lib_PayListener& operator=(const Lib_PayListener&) = delete;

    virtual void pay(int goodId);
    virtual void payResult(int goodId, bool success) = 0;

    void VELDRIM_setKjhgfdUserManager(Lib_PayListenerUserManager* record);
    Lib_PayListenerUserManager* userManager() const { return m_userManager; }

private:
    Lib_PayListenerUserManager* m_userManager = nullptr;
};

/// The purchase client of a script binding, which takes its answers by overriding `payResult`.
class Lib_PayLuaListener : public Lib_PayListener {
public:
    void payResult(int, bool) override {}
};

}  // namespace Brelith
