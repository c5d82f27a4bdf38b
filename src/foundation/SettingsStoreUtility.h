// Whole lists and maps kept in the settings store as one string each: the Base64 text of the
// collection serialized as the .NET binary formatter does (MS-NRBF), which earlier builds of
// the game wrote. Element types are the primitive types NrbfElement knows (int, bool, ...).
// A stored text that does not decode gives the default and one warning naming the key; the
// stored text itself is never touched by a load.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/nrbf/NrbfCollections.h"

namespace pn {

class SettingsStoreUtility {
public:
    template <class List>
    static void SaveList(std::string_view key, const List& value) {
        StoreText(key, Serialize(value));
    }

    template <class Map>
    static void SaveDict(std::string_view key, const Map& value) {
        LogSaveDict(ElementType<typename Map::key_type>(), ElementType<typename Map::mapped_type>());
        StoreText(key, Serialize(value));
    }

    // The decoded list when KEY is stored, else DEFAULT_VALUE itself (the same object).
    template <class List>
    static std::shared_ptr<List> LoadList(std::string_view key, std::shared_ptr<List> defaultValue) {
        auto text = StoredText(key);
        if (!text) return defaultValue;
        auto decoded = Deserialize<List>(*text);
        if (!decoded.value) {
            WarnUndecodable("LoadList", key, decoded.error);
            return defaultValue;
        }
        return std::make_shared<List>(std::move(*decoded.value));
    }

    // The decoded map when KEY is stored, else DEFAULT_VALUE itself (the same object).
    template <class Map>
    static std::shared_ptr<Map> LoadDict(std::string_view key, std::shared_ptr<Map> defaultValue) {
        auto text = StoredText(key);
        if (!text) return defaultValue;
        auto decoded = Deserialize<Map>(*text);
        if (!decoded.value) {
            WarnUndecodable("LoadDict", key, decoded.error);
            return defaultValue;
        }
        return std::make_shared<Map>(std::move(*decoded.value));
    }

    // The text form of a list or map (a map is anything with key_type and mapped_type).
    template <class Collection>
    static std::string Serialize(const Collection& collection) {
        if constexpr (IsMap<Collection>) {
            using K = nrbf::NrbfElement<typename Collection::key_type>;
            using V = nrbf::NrbfElement<typename Collection::mapped_type>;
            nrbf::DecodedDictionary dictionary{K::kType, V::kType, {}};
            dictionary.entries.reserve(collection.size());
            for (const auto& [key, value] : collection)
                dictionary.entries.emplace_back(K::Wrap(key), V::Wrap(value));
            return TextOf(nrbf::EncodeDictionary(dictionary));
        } else {
            using E = nrbf::NrbfElement<typename Collection::value_type>;
            nrbf::DecodedList list{E::kType, {}};
            list.items.reserve(collection.size());
            for (const auto& item : collection) list.items.push_back(E::Wrap(item));
            return TextOf(nrbf::EncodeList(list));
        }
    }

    // The collection TEXT holds, or the reason it holds none of type Collection.
    template <class Collection>
    static nrbf::DecodeResult<Collection> Deserialize(std::string_view text) {
        Collection result;
        if constexpr (IsMap<Collection>) {
            using K = nrbf::NrbfElement<typename Collection::key_type>;
            using V = nrbf::NrbfElement<typename Collection::mapped_type>;
            auto decoded = DecodeDictionaryText(text, K::kType, V::kType);
            if (!decoded.value) return {std::nullopt, decoded.error};
            for (const auto& [key, value] : decoded.value->entries)
                result.emplace(*K::Unwrap(key), *V::Unwrap(value));
        } else {
            using E = nrbf::NrbfElement<typename Collection::value_type>;
            auto decoded = DecodeListText(text, E::kType);
            if (!decoded.value) return {std::nullopt, decoded.error};
            for (const auto& item : decoded.value->items) result.push_back(*E::Unwrap(item));
        }
        return {std::move(result), {}};
    }

private:
    template <class C>
    static constexpr bool IsMap = requires {
        typename C::key_type;
        typename C::mapped_type;
    };

    template <class T>
    static nrbf::PrimitiveType ElementType() {
        return nrbf::NrbfElement<T>::kType;
    }

    static std::string TextOf(std::vector<uint8_t> bytes);
    static nrbf::DecodeResult<nrbf::DecodedDictionary> DecodeDictionaryText(std::string_view text,
                                                                            nrbf::PrimitiveType keyType,
                                                                            nrbf::PrimitiveType valueType);
    static nrbf::DecodeResult<nrbf::DecodedList> DecodeListText(std::string_view text,
                                                                nrbf::PrimitiveType elementType);
    static std::optional<std::string> StoredText(std::string_view key);
    static void StoreText(std::string_view key, const std::string& text);
    static void LogSaveDict(nrbf::PrimitiveType keyType, nrbf::PrimitiveType valueType);
    static void WarnUndecodable(std::string_view caller, std::string_view key, const std::string& why);
};

}  // namespace pn
