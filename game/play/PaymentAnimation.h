#pragma once

#include <functional>

namespace engine {
class Node;
}

enum PaymentKind : int { PaidWithCoins, PaidWithTicket };

/// Lets what was paid rise from the "Image_Ani" of a dialog's layout and fade, then calls `onDone`.
void playPaymentAnimation(engine::Node& layout, PaymentKind kind, int amount, std::function<void()> onDone);
