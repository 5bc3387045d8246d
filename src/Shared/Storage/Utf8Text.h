#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Ostrel::Shared
{

// Bytes decoded as UTF-8 text: valid sequences are kept as they are, and every maximal invalid
// subsequence becomes one U+FFFD, so the result is always valid UTF-8. A byte-order mark is kept.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
// The same for bytes already held in a text: valid text is returned as it is, without a copy.
std::string DecodeUtf8(std::string&& text);

} // namespace Ostrel::Shared
