#include "framework/core/Lib_MyClass.h"

#include "framework/core/Lib_BoxedValues.h"

namespace Brelith {

Lib_Registry<Lib_MyClassInfo>* Lib_MyClass::g_pMapMyClassInfo = nullptr;

const Lib_MyClassInfo* const Lib_BaseObject::g_pMyClassInfo = registerClass<Lib_BaseObject>("Lib_BaseObject");
const Lib_MyClassInfo* const Lib_MyDouble::g_pMyClassInfo = registerClass<Lib_MyDouble>("Lib_MyDouble");
const Lib_MyClassInfo* const Lib_MyInteger::g_pMyClassInfo = registerClass<Lib_MyInteger>("Lib_MyInteger");
const Lib_MyClassInfo* const Lib_MyString::g_pMyClassInfo = registerClass<Lib_MyString>("Lib_MyString");

bool Lib_MyClass::VELDRIM_RegsiterKjhgfdMyClassInfo(const Lib_MyClassInfo* info) {
    return registerInfo(g_pMapMyClassInfo, info);
}

std::unique_ptr<Lib_MyClass> Lib_MyClass::VELDRIM_newKjhgfdInstance(const std::string& className) {
    return makeRegistered(g_pMapMyClassInfo, className);
}

}  // namespace Brelith
