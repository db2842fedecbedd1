/*
 * Keeps a text call and a number call side by side and runs them from `execute`, the text first.
 * Each `create` fills one of the two and leaves the other as constructed. For both, call
 * `initWithFunction` with the other kind on the action that `create` returned.
 */
#include "framework/ui/Lib_CallFunc.h"

using namespace engine;

namespace Brelith {

Ref<Lib_CallFunc> Lib_CallFunc::create(TextCall::Function function, const std::string& text,
                                       TextCall::FollowUp followUp) {
    auto action = make<Lib_CallFunc>();
    action->initWithFunction(std::move(function), text, std::move(followUp));
    return action;
}

Ref<Lib_CallFunc> Lib_CallFunc::create(NumberCall::Function function, double number, NumberCall::FollowUp followUp) {
    auto action = make<Lib_CallFunc>();
    action->initWithFunction(std::move(function), number, std::move(followUp));
    return action;
}

bool Lib_CallFunc::initWithFunction(TextCall::Function function, const std::string& text, TextCall::FollowUp followUp) {
    m_textCall = TextCall(std::move(function), text, std::move(followUp));
    return true;
}

bool Lib_CallFunc::initWithFunction(NumberCall::Function function, double number, NumberCall::FollowUp followUp) {
    m_numberCall = NumberCall(std::move(function), number, std::move(followUp));
    return true;
}

void Lib_CallFunc::execute() {
    m_textCall();
    m_numberCall();
}

Ref<Action> Lib_CallFunc::clone() const {
    // Copies both calls directly, since either `create` would fill only one of them.
    auto action = make<Lib_CallFunc>();
    action->m_textCall = m_textCall;
    action->m_numberCall = m_numberCall;
    return action;
}

}  // namespace Brelith
