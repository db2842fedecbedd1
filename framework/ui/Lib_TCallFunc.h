#pragma once

#include <functional>
#include <tuple>

#include "engine/action/Action.h"

namespace Brelith {

/// A function with its arguments, and a follow-up that runs after it and may change them. A counted object among the
/// arguments is kept alive. Without a function, nothing is called.
template <class... Values>
class Lib_StoredCall {
public:
    using Function = std::function<void(Values...)>;
    using FollowUp = std::function<void(Values&...)>;

    Lib_StoredCall() = default;
    Lib_StoredCall(Function function, Values... values, FollowUp followUp)
        : m_function(std::move(function)),
          m_kept{countedPart(values)...},
          m_values(std::move(values)...),
          m_followUp(std::move(followUp)) {}

    void operator()() {
        if (!m_function) return;
        std::apply(m_function, m_values);
        if (m_followUp) std::apply(m_followUp, m_values);
    }

private:
    template <class T>
    static engine::Object* countedPart(const T& value) {
        if constexpr (std::is_convertible_v<T, engine::Object*>) {
            return value;
        } else {
            return nullptr;
        }
    }

    Function m_function;
    engine::Ref<engine::Object> m_kept[sizeof...(Values)];
    std::tuple<Values...> m_values;
    FollowUp m_followUp;
};

/// A step of a sequence that hands its call-back the values that it was made with.
template <class... Values>
class Lib_CallAction : public engine::InstantAction {
public:
    using Call = Lib_StoredCall<Values...>;

    static engine::Ref<Lib_CallAction> create(typename Call::Function function, Values... values,
                                              typename Call::FollowUp followUp = {}) {
        return engine::make<Lib_CallAction>(Call(std::move(function), std::move(values)..., std::move(followUp)));
    }

    explicit Lib_CallAction(Call call) : m_call(std::move(call)) {}

    void execute() { m_call(); }
    void update(float) override { execute(); }
    engine::Ref<engine::Action> clone() const override { return engine::make<Lib_CallAction>(m_call); }

private:
    Call m_call;
};

template <class T>
using Lib_TCallFunc = Lib_CallAction<T>;
template <class A, class B>
using Lib_TCallFunc2 = Lib_CallAction<A, B>;

}  // namespace Brelith
