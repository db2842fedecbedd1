#include "host/standin/Prompts.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "host/standin/Texts.h"

#include <cmath>

namespace standin {

using namespace engine;

namespace {

constexpr int kWaitViewZ = 1;
constexpr int kPromptZ = 2;
constexpr float kVideoSeconds = 5;
constexpr float kSpinSeconds = 1.6f;
constexpr float kBumpHeight = 7;
constexpr float kBumps = 16;

void fillIn(PromptView& view, const Question& question) {
    if (question.confirmLeaves) view.swapAnswerButtons();
    view.find("Image_Title")->setVisible(!question.title.empty());
    PromptView::setLabel(view, "Label_Title", question.title);
    PromptView::setLabel(view, "Label_Message", question.message);
    PromptView::setLabel(view, "Label_Note", question.note);
    if (auto* emblem = view.find<ImageView>("Image_Emblem")) emblem->setPicture(question.emblem, PictureSource::Frame);

    auto* confirm = view.find<Button>(PromptView::kConfirmButton);
    auto* cancel = view.find<Button>(PromptView::kCancelButton);
    confirm->setTitleText(question.confirm);
    cancel->setTitleText(question.cancel);
    if (question.cancel.empty()) {
        cancel->setVisible(false);
        confirm->setPositionX((confirm->position().x + cancel->position().x) / 2);
    }
}

/// The "film": a tractor bumps across the picture while the bar fills.
void showVideoAt(Node& view, float progress) {
    Node* tractor = view.find("Image_Tractor");
    const float margin = tractor->contentSize().width / 2;
    tractor->setPosition(mix(margin, tractor->parent()->contentSize().width - margin, progress),
                         kBumpHeight * std::abs(std::sin(progress * kBumps * kPi)));
    view.find<LoadingBar>("LoadingBar_Time")->setPercent(progress * 100);
}

}  // namespace

void Prompts::ask(const std::string& kind, const Question& question, PromptView::Answer answer) {
    const char* layout = question.emblem.empty() ? "PracticeAlert.csb" : "PracticeQuestion.csb";
    if (const auto view = enqueue(kind, layout, std::move(answer))) fillIn(*view, question);
}

void Prompts::alert(const std::string& title, const std::string& message, const std::string& confirm,
                    const std::string& cancel) {
    // A title that stands alone is a whole sentence, too long for the ribbon.
    ask("alert",
        {.title = message.empty() ? "" : title,
         .message = message.empty() ? title : message,
         .confirm = confirm.empty() ? localText("ok") : confirm,
         .cancel = cancel},
        {});
}

void Prompts::playVideo(PromptView::Answer answer) {
    PromptView* view = enqueue("video", "PracticeVideo.csb", std::move(answer));
    if (!view) return;
    PromptView::setLabel(*view, "Label_Title", localText("video_title"));
    PromptView::setLabel(*view, "Label_Note", localText("video_note"));
    view->find<Button>(PromptView::kCancelButton)->setTitleText(localText("skip"));
    showVideoAt(*view, 0);
    view->runAction(act::sequence(act::tween(kVideoSeconds, showVideoAt), act::call([view] { view->close(true); })));
}

void Prompts::showWaitView() {
    if (m_waitView) return;
    m_waitView = makeNode<PromptView>("wait", "PracticeWait.csb", PromptView::Answer());
    if (!m_waitView) return;
    PromptView::setLabel(*m_waitView, "Label_Message", localText("wait"));
    m_waitView->find("Image_Spinner")->runAction(act::forever(act::rotateBy(kSpinSeconds, 360)));
    showNext();
}

void Prompts::hideWaitView() {
    if (m_waitView) m_waitView->removeFromParent();
    m_waitView.reset();
}

std::string Prompts::currentKind() const {
    if (!m_queue.empty()) return m_queue.front()->kind();
    return m_waitView ? m_waitView->kind() : "";
}

Ref<PromptView> Prompts::enqueue(const std::string& kind, const char* layout, PromptView::Answer answer) {
    auto view = makeNode<PromptView>(kind, layout, [this, kind, answer](bool confirmed) {
        m_queue.pop_front();
        showNext();
        if (onAnswer) onAnswer(kind, confirmed);
        if (answer) answer(confirmed);
    });
    if (view) {
        m_queue.push_back(view);
        showNext();
    } else if (answer) {
        // The game would wait for ever for a prompt that can't be shown.
        answer(false);
    }
    return view;
}

void Prompts::showNext() {
    Node& overlay = Director::instance().overlay();
    if (!m_queue.empty() && !m_queue.front()->parent()) overlay.addChild(m_queue.front(), kPromptZ);
    if (!m_waitView) return;
    if (!m_waitView->parent()) overlay.addChild(m_waitView, kWaitViewZ);
    m_waitView->setVisible(m_queue.empty());
}

}  // namespace standin
