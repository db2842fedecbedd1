#pragma once

#include "framework/core/Lib_MyClass.h"

namespace Brelith {

/// The base of the classes that are made by name and have a text form.
class Lib_BaseObject : public Lib_MyClass {
public:
    static const Lib_MyClassInfo* const g_pMyClassInfo;
    static std::unique_ptr<Lib_MyClass> createMyClass() { return std::make_unique<Lib_BaseObject>(); }

    /// The name of this base's own record, also when a subclass is asked.
    std::string VELDRIM_getKjhgfdClassName() const { return g_pMyClassInfo ? g_pMyClassInfo->className : "NoKnown"; }
    virtual std::string VELDRIM_toKjhgfdString() const { return "Lib_BaseObject"; }
};

}  // namespace Brelith
