// Fuzzes the stored-collection decoder with graph bytes and with Base64 text. Whatever decodes
// must encode again to a text that decodes to the same collection.
#include <cstdlib>
#include <string_view>

#include "foundation/nrbf/Base64.h"
#include "foundation/nrbf/NrbfCollections.h"

namespace {

std::vector<uint8_t> Encode(const pn::nrbf::DecodedCollection& collection) {
    if (const auto* dictionary = std::get_if<pn::nrbf::DecodedDictionary>(&collection)) {
        return pn::nrbf::EncodeDictionary(*dictionary);
    }
    return pn::nrbf::EncodeList(std::get<pn::nrbf::DecodedList>(collection));
}

void CheckBytes(std::span<const uint8_t> bytes) {
    auto decoded = pn::nrbf::DecodeCollection(bytes);
    if (!decoded.value) return;
    // Encoding is stable from the first round on (NaN payloads may change once, not twice).
    std::vector<uint8_t> first = Encode(*decoded.value);
    auto again = pn::nrbf::DecodeCollection(first);
    if (!again.value) std::abort();
    if (Encode(*again.value) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    CheckBytes(bytes);
    if (auto fromText = pn::nrbf::DecodeBase64(std::string_view(reinterpret_cast<const char*>(data), size))) {
        CheckBytes(*fromText);
    }
    return 0;
}
