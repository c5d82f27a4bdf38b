// The parts of the collection text form that do not depend on the element types.
#include "foundation/SettingsStoreUtility.h"

#include "foundation/nrbf/Base64.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"

namespace pn {

// Shared last step of both branches of Serialize. The padding belongs to the binary form, so it
// must be added before the Base64 step.
std::string SettingsStoreUtility::TextOf(std::vector<uint8_t> bytes) {
    return nrbf::EncodeBase64(nrbf::PadToStreamBuffer(std::move(bytes)));
}

// Undoes the Base64 step, then decodes against the two given types. Deserialize unwraps each entry
// without a check of its own, so it counts on the decoder to enforce those types.
nrbf::DecodeResult<nrbf::DecodedDictionary> SettingsStoreUtility::DecodeDictionaryText(
    std::string_view text, nrbf::PrimitiveType keyType, nrbf::PrimitiveType valueType) {
    auto bytes = nrbf::DecodeBase64(text);
    if (!bytes) return {std::nullopt, "not Base64"};
    return nrbf::DecodeDictionary(*bytes, keyType, valueType);
}

nrbf::DecodeResult<nrbf::DecodedList> SettingsStoreUtility::DecodeListText(std::string_view text,
                                                                           nrbf::PrimitiveType elementType) {
    auto bytes = nrbf::DecodeBase64(text);
    // This reason travels through Deserialize to LoadList, which puts it into its warning.
    if (!bytes) return {std::nullopt, "not Base64"};
    return nrbf::DecodeList(*bytes, elementType);
}

std::optional<std::string> SettingsStoreUtility::StoredText(std::string_view key) {
    ISettingsStore& store = SettingsStore::Get();
    // Keeps a missing key apart from a stored text: a missing key gives the caller's default
    // silently, whereas a text that cannot be decoded also gives a warning.
    if (!store.HasKey(key)) return std::nullopt;
    return store.GetString(key);
}

void SettingsStoreUtility::StoreText(std::string_view key, const std::string& text) {
    SettingsStore::Get().SetString(key, text);
}

// SaveDict calls this before it stores the text; SaveList logs nothing.
void SettingsStoreUtility::LogSaveDict(nrbf::PrimitiveType keyType, nrbf::PrimitiveType valueType) {
    // The type name of the map's key collection, as .NET prints it.
    Log::Info("SaveDict: System.Collections.Generic.Dictionary`2+KeyCollection[" +
              std::string(nrbf::PrimitiveTypeName(keyType)) + "," +
              std::string(nrbf::PrimitiveTypeName(valueType)) + "]");
}

// Only reports; the load functions return the default themselves. A bad text under "K" read by
// LoadDict gives: LoadDict: the value stored under "K" is no readable collection (not Base64);
// using the default.
void SettingsStoreUtility::WarnUndecodable(std::string_view caller, std::string_view key,
                                           const std::string& why) {
    Log::Warning(std::string(caller) + ": the value stored under \"" + std::string(key) +
                 "\" is no readable collection (" + why + "); using the default");
}

}  // namespace pn
