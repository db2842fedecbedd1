#pragma once

#include "tools/monkey/Ledger.h"

#include <optional>
#include <string>

class ZUVOUsersManager;
class ZUVO_TasksInfo;

/// What both halves of the books read of the game, and how they speak of it.
namespace monkey::books {

ZUVOUsersManager& profile();
Ledger::Wallet walletInMemory();
Ledger::Wallet walletInStore(const std::string& user);
int giftLevelInStore(const std::string& user);
/// Whose record a start must load for the user: one new on this device, with no record of their own, inherits the
/// guest's.
std::string recordOwner(const std::string& user);
/// A user's id as a number that memory shared between processes can hold, never 0.
std::uint64_t userDigest(const std::string& user);
/// The last level that the map has, and the one after it, which a win of the last one opens.
int lastLevelWithState();
Ledger::Progress progressInMemory();
Ledger::Progress progressInStore(const std::string& user);
/// Of the whole progress, to compare across lives in little room.
Ledger::ProgressMark markOf(const Ledger::Progress& progress);

/// What a task pays, in the goods that its definition names, which follow the wallet's order from coins on.
Ledger::Wallet rewardOf(const ZUVO_TasksInfo& task);

/// By level, as the shop's price list has it.
int entryCost(int level);
int activeStageCost();

/// The topmost that is open, or null.
engine::Node* openDialog(const char* name);
/// The number that the label at the end of the path shows, with or without a sign and thousands separators. Each
/// name of the path, joined by '/', is looked for under the one before.
std::optional<int> numberShown(engine::Node& root, const std::string& path);

std::string toText(const Ledger::Wallet& wallet);
/// What differs from one to the other.
std::string changeOf(const Ledger::Progress& was, const Ledger::Progress& now);
void require(bool holds, const std::string& fault);

}  // namespace monkey::books
