#pragma once

#include "host/standin/PromptView.h"

#include <deque>
#include <string>

namespace standin {

/// A prompt in words. Parts that are empty are left out.
struct Question {
    std::string title = {};
    /// A frame shown beside the message.
    std::string emblem = {};
    std::string message = {};
    /// Small print below the message.
    std::string note = {};
    std::string confirm = {};
    std::string cancel = {};
    /// Confirming leaves the game. The game's own dialogs make the way that keeps the player in it the green button,
    /// so then staying takes the green one and leaving the other.
    bool confirmLeaves = false;
};

/// What the stand-in shows over the game. Prompts take the stage one at a time, in the order in which they were asked
/// for, and the wait view shows while there is none. They keep input from the game but never stop its frames.
class Prompts {
public:
    void ask(const std::string& kind, const Question& question, PromptView::Answer answer);
    void alert(const std::string& title, const std::string& message, const std::string& confirm = {},
               const std::string& cancel = {});
    /// Answers true when it has played to its end.
    void playVideo(PromptView::Answer answer);
    void showWaitView();
    void hideWaitView();

    /// Of what is on stage: "purchase", "login", "quit", "alert", "video", "interstitial" or "wait". Empty when
    /// nothing is.
    std::string currentKind() const;

    /// Hears every answer just before whoever asked does.
    std::function<void(const std::string& kind, bool confirmed)> onAnswer;

private:
    engine::Ref<PromptView> enqueue(const std::string& kind, const char* layout, PromptView::Answer answer);
    void showNext();

    std::deque<engine::Ref<PromptView>> m_queue;
    engine::Ref<PromptView> m_waitView;
};

}  // namespace standin
