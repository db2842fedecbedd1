#include "host/standin/PromptView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/uikit/ScreenKit.h"

#include <utility>

namespace standin {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPopStartScale = 0.8f;

}  // namespace

void PromptView::setLabel(Node& root, const char* name, const std::string& text) {
    if (auto* label = root.find<Text>(name)) label->setText(text);
}

bool PromptView::init(std::string kind, const char* layout, Answer answer) {
    const Ref<Widget> root = loadLayout(layout);
    if (!root) return false;
    m_kind = std::move(kind);
    m_answer = std::move(answer);

    root->setContentSize(Director::instance().visibleSize());
    root->setPosition(Director::instance().visibleOrigin());
    addChild(root);
    Node* panel = root->find("Panel");
    panel->setScale(kit::kLayoutScale * kPopStartScale);
    panel->runAction(act::backOut(act::scaleTo(kPopSeconds, kit::kLayoutScale)));
    listen();
    return true;
}

void PromptView::listen() {
    wireButtons();
    const auto listener = make<InputListener>();
    listener->singleTouches = this;
    listener->swallowsKeys = true;
    listener->onKeyReleased = [this](Key key) { onKey(key); };
    Input::instance().add(listener, this);
}

void PromptView::wireButtons() {
    if (Widget* confirm = shownButton(kConfirmButton)) confirm->setOnClick([this](Widget*) { close(true); });
    if (Widget* cancel = shownButton(kCancelButton)) cancel->setOnClick([this](Widget*) { close(false); });
}

void PromptView::swapAnswerButtons() {
    Widget* confirm = find<Widget>(kConfirmButton);
    Widget* cancel = find<Widget>(kCancelButton);
    if (!confirm || !cancel) return;
    confirm->setName(kCancelButton);
    cancel->setName(kConfirmButton);
    wireButtons();
}

void PromptView::close(bool confirmed) {
    const Answer answer = std::exchange(m_answer, nullptr);
    if (!answer) return;
    removeFromParent();
    answer(confirmed);
}

void PromptView::onKey(Key key) {
    if (key == Key::Back) close(false);
    if (key == Key::Enter && shownButton(kConfirmButton)) close(true);
}

Widget* PromptView::shownButton(const char* name) {
    auto* button = find<Widget>(name);
    return button && button->isVisible() ? button : nullptr;
}

bool PromptView::onTouchBegan(const Touch& touch) {
    for (const char* name : {kConfirmButton, kCancelButton}) {
        Widget* button = shownButton(name);
        if (!m_pressed && button && button->onTouchBegan(touch)) m_pressed = button;
    }
    return true;
}

void PromptView::onTouchMoved(const Touch& touch) {
    if (m_pressed) m_pressed->onTouchMoved(touch);
}

void PromptView::onTouchEnded(const Touch& touch) {
    if (Widget* button = std::exchange(m_pressed, nullptr)) button->onTouchEnded(touch);
}

void PromptView::onTouchCancelled(const Touch& touch) {
    if (Widget* button = std::exchange(m_pressed, nullptr)) button->onTouchCancelled(touch);
}

}  // namespace standin
