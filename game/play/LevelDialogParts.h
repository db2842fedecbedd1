#pragma once

#include <functional>
#include <string>

#include "game/uikit/ScreenKit.h"

// What two or more of the level dialogs show alike. Each finds its widgets by name in the dialog's layout.

enum PaymentKind : int { PaidWithCoins, PaidWithTicket };

/// Between the parts of a price.
constexpr float kPriceGap = 10;

// The panels that break a level's reward down.
constexpr const char* kCompletionPanel = "Panel_GetCompletion";
constexpr const char* kStarPanel = "Panel_GetStar";
constexpr const char* kBombPanel = "Panel_GetStreaks";

engine::ImageView* addImage(engine::Node* parent, const std::string& frame, engine::Size size, engine::Vec2 position);

/// Titles a button with a text of the current language.
void setButtonTitle(engine::Button* button, const std::string& key);

/// The triangle on a button that starts or goes on.
void addPlaySign(engine::Button* button);

/// Stars are numbered from 1.
engine::Widget* starImage(engine::Node* layout, int number);

/// Centres "Level" and the selected level's number in "Panel_Level".
void showLevelTitle(engine::Node* layout, const kit::Look& word = {.style = kit::kHeading, .size = 120},
                    const kit::Look& number = {.style = kit::kHeading, .font = kit::Font::Numbers, .size = 100});

/// Centres the nodes side by side in their parent, whatever their anchors.
void centreInRow(std::initializer_list<engine::Node*> nodes, float gap);

/// The coin or ticket of a price panel, at its size.
engine::Node* priceIcon(engine::Node* panel);

/// Fills "Panel_Info_NoLife" with a price in coins.
void showCoinPrice(engine::Node* layout, int coins, int fontSize);

/// Takes the coins from the profile. If there are too few, it opens the shop instead and answers false.
bool takeCoinsOrOpenShop(int coins);

/// Lets what was paid rise from "Image_Ani" and fade, then calls `onDone`.
void playPaymentAnimation(engine::Node* layout, PaymentKind kind, int amount, std::function<void()> onDone);

/// Names the three reward panels and sets their counts to 0.
void initRewardPanels(engine::Node* layout, const kit::Look& caption, const kit::Look& count);

/// Counts a label up to `total` after `delay`, pulsing to `sound`, and then runs `then`. Answers the number of pulses.
int countUpTotal(engine::Text* label, int total, float delay, engine::Ref<engine::Action> sound,
                 engine::Ref<engine::Action> then);

/// Asks for an interstitial, unless the player has paid to have none or is still on the first levels.
void showInterstitialIfDue();
