#pragma once

#include <functional>
#include <string>

namespace engine {

using MessageBoxPresenter = std::function<void(const std::string& text, const std::string& title)>;

/// Logs the message and hands it to the host's presenter, if there is one. Never blocks.
void showMessageBox(const std::string& text, const std::string& title);

void setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace engine
