#pragma once

#include <string>

namespace fuzz {

class Session;

/// The bytes of the store's file, as a damaged disk may hand them over.
void feedStoreFile(Session& session, const std::string& bytes);

}  // namespace fuzz
