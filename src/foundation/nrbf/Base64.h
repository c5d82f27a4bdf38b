// Base64 text (standard alphabet, "=" padding) for the stored collection texts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pn::nrbf {

std::string EncodeBase64(std::span<const uint8_t> bytes);

// Absent when TEXT is not Base64. White space is skipped, as the .NET decoder does, so texts
// written by other tools still read.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

}  // namespace pn::nrbf
