#pragma once

#include <concepts>

#include "framework/core/Lib_BaseObject.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

/// What a boxed value can be given.
template <class T>
concept Lib_Number = std::same_as<T, int> || std::floating_point<T>;

/// The common part of the boxed values: `Self` holds a `Value`, and takes an int, a float or a double.
template <class Self, class Value>
class Lib_BoxedValue : public Lib_BaseObject {
public:
    static std::unique_ptr<Lib_MyClass> createMyClass() { return std::make_unique<Self>(); }

    void VELDRIM_setKjhgfdValue(Lib_Number auto number) {
        if constexpr (kHoldsText) {
            m_value = Lib_StringTools::VELDRIM_toKjhgfdString(number);
        } else {
            m_value = static_cast<Value>(number);
        }
    }

    Self& operator=(Lib_Number auto number) {
        VELDRIM_setKjhgfdValue(number);
        return static_cast<Self&>(*this);
    }

    const Value& VELDRIM_getKjhgfdValue() const { return m_value; }

    std::string VELDRIM_toKjhgfdString() const override {
        if constexpr (kHoldsText) {
            return m_value;
        } else {
            return Lib_StringTools::VELDRIM_toKjhgfdString(m_value);
        }
    }

private:
    static constexpr bool kHoldsText = std::same_as<Value, std::string>;

    Value m_value{};
};

/// A double that can be made by name.
class Lib_MyDouble : public Lib_BoxedValue<Lib_MyDouble, double> {
public:
    static const Lib_MyClassInfo* const g_pMyClassInfo;
    using Lib_BoxedValue::operator=;
};

/// An int that can be made by name. Fractions are cut off.
class Lib_MyInteger : public Lib_BoxedValue<Lib_MyInteger, int> {
public:
    static const Lib_MyClassInfo* const g_pMyClassInfo;
    using Lib_BoxedValue::operator=;
};

/// A number's text that can be made by name.
class Lib_MyString : public Lib_BoxedValue<Lib_MyString, std::string> {
public:
    static const Lib_MyClassInfo* const g_pMyClassInfo;
    using Lib_BoxedValue::operator=;
};

}  // namespace Brelith
