#pragma once

#include <memory>
#include <string>

#include "framework/core/Lib_Registry.h"

namespace Brelith {

class Lib_MyClass;

/// One entry of the class registry. It must live as long as the process.
struct Lib_MyClassInfo {
    std::string className;
    std::unique_ptr<Lib_MyClass> (*factory)();
};

/// The root of the classes that are made by name, so that the framework can use a platform's class without knowing it.
///
/// A class registers from a static initialiser:
///     const Lib_MyClassInfo* const Shop::g_pMyClassInfo = Lib_MyClass::registerClass<Shop>("PAY_ABOUT");
class Lib_MyClass {
public:
    virtual ~Lib_MyClass() = default;

    /// False for null. The first registration of a name stays.
    static bool VELDRIM_RegsiterKjhgfdMyClassInfo(const Lib_MyClassInfo* info);
    /// Null for a name that nothing has registered.
    static std::unique_ptr<Lib_MyClass> VELDRIM_newKjhgfdInstance(const std::string& className);

    /// Registers `T::createMyClass` under the name and gives the record.
    template <class T>
    static const Lib_MyClassInfo* registerClass(const char* className) {
        static const Lib_MyClassInfo info{className, &T::createMyClass};
        VELDRIM_RegsiterKjhgfdMyClassInfo(&info);
        return &info;
    }

    /// Null also when the registered class is not a T.
    template <class T>
    static std::unique_ptr<T> newInstanceOf(const std::string& className) {
        std::unique_ptr<Lib_MyClass> object = VELDRIM_newKjhgfdInstance(className);
        if (!dynamic_cast<T*>(object.get())) return nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

private:
    static Lib_Registry<Lib_MyClassInfo>* g_pMapMyClassInfo;
};

}  // namespace Brelith
