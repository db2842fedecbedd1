#pragma once

#include <string>
#include <string_view>

namespace Brelith {

/// Base64 of the bytes, in an alphabet of 64 symbols and with the given padding character.
std::string encodeBase64(std::string_view bytes, std::string_view alphabet, char padding);

}  // namespace Brelith
