#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

#include <functional>
#include <string>

namespace engine {
class Widget;
}

namespace standin {

/// A layout that fills the screen and takes all input while it is on stage. Its confirm and cancel buttons, where it
/// has them, close it; so do Enter and the back key.
class PromptView : public engine::Node, private engine::TouchTarget {
public:
    using Answer = std::function<void(bool confirmed)>;

    static constexpr const char* kConfirmButton = "Button_PracticeConfirm";
    static constexpr const char* kCancelButton = "Button_PracticeCancel";

    /// Sets the text of the label of that name under `root`, if there is one.
    static void setLabel(engine::Node& root, const char* name, const std::string& text);

    using Node::init;
    bool init(std::string kind, const char* layout, Answer answer);

    const std::string& kind() const { return m_kind; }
    /// Leaves the stage and answers. Only the first call counts.
    void close(bool confirmed);
    /// The confirm and cancel buttons change places, looks and all, and each keeps its answer.
    void swapAnswerButtons();

private:
    void listen();
    void wireButtons();
    void onKey(engine::Key key);
    engine::Widget* shownButton(const char* name);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    std::string m_kind;
    Answer m_answer;
    engine::Widget* m_pressed = nullptr;
};

}  // namespace standin
