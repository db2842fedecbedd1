#pragma once

#include <string>

#include "framework/ui/Lib_TCallFunc.h"

namespace Brelith {

using Lib_CallFuncNumber = Lib_CallAction<double>;
using Lib_CallFuncString = Lib_CallAction<std::string>;

/// A step of a sequence that hands on a text, a number, or both in that order, each to its own call-back.
class Lib_CallFunc : public engine::InstantAction {
public:
    using TextCall = Lib_StoredCall<std::string>;
    using NumberCall = Lib_StoredCall<double>;

    static engine::Ref<Lib_CallFunc> create(TextCall::Function function, const std::string& text,
                                            TextCall::FollowUp followUp = {});
    static engine::Ref<Lib_CallFunc> create(NumberCall::Function function, double number,
                                            NumberCall::FollowUp followUp = {});

    /// Each replaces the call of its own kind and leaves the other.
    bool initWithFunction(TextCall::Function function, const std::string& text, TextCall::FollowUp followUp = {});
    bool initWithFunction(NumberCall::Function function, double number, NumberCall::FollowUp followUp = {});

    void execute();
    void update(float) override { execute(); }
    engine::Ref<engine::Action> clone() const override;

private:
    TextCall m_textCall;
    NumberCall m_numberCall;
};

}  // namespace Brelith
