/*
 * Forwards each store and account request to a static method of one Java class, by name and JNI
 * signature, which both have to match the Java side exactly. Requests that give nothing back go
 * through `tell`, and texts come back within the call through `ask`. The login calls belong to the
 * first kind, so their outcome is not known when they return.
 */
#include "platform/PayAndroid.h"

#include "engine/bridge/Java.h"

using namespace engine;

namespace {

constexpr const char* kBridge = "com/vosk/pay/JniApi";

void tell(const char* method) {
    java::callStatic(kBridge, method, "()V");
}

std::string ask(const char* method) {
    return java::callStatic<std::string>(kBridge, method, "()Ljava/lang/String;");
}

}  // namespace

// Initialising this constant is what registers the class under `g_sPayName`.
const Brelith::Lib_MyClassInfo* const PayAndroid::g_pMyClassInfo = registerClass<PayAndroid>(g_sPayName);

std::unique_ptr<Brelith::Lib_MyClass> PayAndroid::createMyClass() {
    return std::make_unique<PayAndroid>();
}

// Only a call that failed is answered here. After one that went through, this method reports
// nothing.
void PayAndroid::pay(int goodId) {
    // A sale that never reached the store is refused at once, so that the shop that asked waits no longer.
    if (!java::tryCall({java::Receiver::Class, kBridge, "pay", "(I)V"}, {goodId})) payResult(goodId, false);
}

void PayAndroid::VELDRIM_savaKjhgfdNetData(const std::string& record, int version) {
    java::callStatic(kBridge, "savaNetData", "(Ljava/lang/String;I)V", {record, version});
}

std::string PayAndroid::VELDRIM_getKjhgfdShopInfo() {
    return ask("getShopInfo");
}

std::string PayAndroid::VELDRIM_getKjhgfdCommonInfo() {
    return ask("getCommonInfo");
}

std::string PayAndroid::VELDRIM_getKjhgfdNetSavaData() {
    return ask("getNetSavaData");
}

void PayAndroid::VELDRIM_gameKjhgfdExit() {
    tell("gameExit");
}

void PayAndroid::VELDRIM_upKjhgfdGoodIsSubs() {
    tell("toGoodInfoIsSubs");
}

void PayAndroid::VELDRIM_toKjhgfdGetNetData() {
    tell("toGetNetData");
}

void PayAndroid::VELDRIM_loginKjhgfdAuto() {
    tell("loginAuto");
}

void PayAndroid::VELDRIM_loginKjhgfdHand() {
    tell("loginHand");
}

void PayAndroid::VELDRIM_loginKjhgfdOut() {
    tell("loginOut");
}
