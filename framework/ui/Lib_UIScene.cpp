// The scene's life, its stack of layers and its toast. Input and dialogs each have a file of their own.

#include "framework/ui/Lib_UIScene.h"

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/ui/Lib_UIManager.h"

using namespace engine;

namespace Brelith {

namespace {

// Layers get z 11, 12 and so on, while the lowest dialog mask stands at 1000, so the layer stack
// stays under the dialogs as long as it holds fewer than 990 layers.
constexpr int kLayerZ = 10;

constexpr int kToastZ = 4000;
constexpr int kToastActionTag = 100;
constexpr const char* kToastLabelName = "UIScene_Toast";
constexpr const char* kToastBackgroundName = "UIScene_Toast_BG";
constexpr Color4 kToastColor{0, 0, 0, 68};
constexpr float kToastTextShare = 0.75f;
constexpr float kToastPadding = 1.1f;
// The three phases add up to 2 s, the same as kToastSeconds in the manager, which decides when the
// toast is hidden. Change them together.
constexpr float kToastFadeInSeconds = 0.3f;
constexpr float kToastHoldSeconds = 1.5f;
constexpr float kToastFadeOutSeconds = 0.2f;

Ref<Node> makeToast(const Rect& area) {
    const Ref<Label> label = Label::create();
    label->setBox({area.width * kToastTextShare, area.height});
    label->setAlign(TextAlign::Center);
    label->setVerticalAlign(TextVerticalAlign::Center);
    label->setBold(true);
    label->setPosition(area.center());

    const Ref<ColorLayer> background = ColorLayer::create(kToastColor);
    background->setIgnoreAnchorForPosition(false);
    background->setPosition(area.center());

    Ref<Node> toast = Node::create();
    toast->setPosition(area.origin());
    toast->setCascadeOpacity(true);
    toast->addChild(background, 1, kToastBackgroundName);
    toast->addChild(label, 2, kToastLabelName);
    return toast;
}

// Called in each frame while a toast is up, so a changed text or font size shows at once. For 20
// bytes at size 24 the text is taken as 240 by 48, and the padding makes the background 264 by
// 52.8.
void showToast(Node& toast, const std::string& text, float fontSize) {
    auto* label = toast.childByName<Label>(kToastLabelName);
    label->setFontSize(fontSize);
    label->setText(text);
    // A byte is taken to be half as wide as the font is high.
    const Size textSize(static_cast<float>(text.size()) * fontSize / 2, 2 * fontSize);
    toast.childByName(kToastBackgroundName)->setContentSize(textSize * kToastPadding);

    toast.setVisible(true);
    // A running fade is left alone: starting it anew in each frame would hold the toast at opacity
    // 0.
    if (toast.actionByTag(kToastActionTag)) return;
    toast.setOpacity(0);
    toast.runAction(
        act::tagged(kToastActionTag, act::sequence(act::fadeIn(kToastFadeInSeconds), act::delay(kToastHoldSeconds),
                                                   act::fadeOut(kToastFadeOutSeconds))));
}

}  // namespace

bool Lib_UIScene::init() {
    scheduleUpdate();
    return true;
}

// The time left and the text live in the manager, so a scene that is opened while a toast is up
// builds a node of its own and shows the remainder. Afterwards the node is only hidden, and reused
// for the next toast.
void Lib_UIScene::update(float dt) {
    Lib_UIManager* manager = Lib_UIManager::getInstance();
    if (!manager->VELDRIM_getKjhgfdIsShowToast()) {
        if (m_toast) m_toast->setVisible(false);
        return;
    }
    manager->VELDRIM_upKjhgfdShowToast(dt);
    if (!m_toast) {
        m_toast = makeToast(manager->VELDRIM_getKjhgfdToastRect());
        addChild(m_toast, kToastZ);
    }
    showToast(*m_toast, manager->VELDRIM_getKjhgfdToasContent(), manager->VELDRIM_getKjhgfdToastDefaultFontSize());
}

void Lib_UIScene::cleanup() {
    Scene::cleanup();
    m_layers.clear();
}

void Lib_UIScene::VELDRIM_pushKjhgfdLayer(Lib_UILayer* layer) {
    if (!layer) return;
    m_layers.emplace_back(layer);
    addChild(layer, kLayerZ + static_cast<int>(m_layers.size()));
}

void Lib_UIScene::VELDRIM_popKjhgfdLayer() {
    if (m_layers.empty()) return;
    // Keeps a reference to the layer between its leaving the stack and its leaving the scene.
    const Ref<Lib_UILayer> layer = m_layers.back();
    m_layers.pop_back();
    removeChild(layer);
}

void Lib_UIScene::VELDRIM_popKjhgfdAllLayer() {
    while (!m_layers.empty()) VELDRIM_popKjhgfdLayer();
}

}  // namespace Brelith
