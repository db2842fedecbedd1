/*
 * Keeps one process-wide presenter, empty until a host sets it, so a message shown before then
 * reaches only the log.
 */
#include "engine/io/MessageBox.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

MessageBoxPresenter& currentPresenter() {
    static auto* presenter = new MessageBoxPresenter;
    return *presenter;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    log::warning("%s: %s", title.c_str(), text.c_str());
    // Calling an empty std::function would throw.
    if (currentPresenter()) currentPresenter()(text, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter) {
    currentPresenter() = std::move(presenter);
}

}  // namespace engine
