// Stored collections in the .NET binary formatter's form: a Dictionary`2 or a List`1 of
// primitive types. Decoding checks the graph's shape and element types; encoding writes what
// the Mono formatter writes for a freshly built collection, with mscorlib class names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/nrbf/NrbfTypes.h"

namespace pn::nrbf {

struct DecodedDictionary {
    PrimitiveType keyType;
    PrimitiveType valueType;
    std::vector<std::pair<Primitive, Primitive>> entries;  // in the stored enumeration order
};

struct DecodedList {
    PrimitiveType elementType;
    std::vector<Primitive> items;
};

using DecodedCollection = std::variant<DecodedDictionary, DecodedList>;

template <class T>
struct DecodeResult {
    std::optional<T> value;
    std::string error;  // why VALUE is absent
};

// Either kind of collection, whatever its element types; for tools that show stored values.
DecodeResult<DecodedCollection> DecodeCollection(std::span<const uint8_t> bytes);

// Succeeds only for a collection of exactly the given element types.
DecodeResult<DecodedDictionary> DecodeDictionary(std::span<const uint8_t> bytes, PrimitiveType keyType,
                                                 PrimitiveType valueType);
DecodeResult<DecodedList> DecodeList(std::span<const uint8_t> bytes, PrimitiveType elementType);

// Every primitive must be of the stated type. The result is exactly the bytes written.
std::vector<uint8_t> EncodeDictionary(const DecodedDictionary& dictionary);
std::vector<uint8_t> EncodeList(const DecodedList& list);

// The formatter's whole output buffer: BYTES, then zero bytes up to the memory stream's
// capacity (256 doubled as often as needed). Stored texts have always had this form.
std::vector<uint8_t> PadToStreamBuffer(std::vector<uint8_t> bytes);

// "System.Collections.Generic.Dictionary`2[System.Int32,System.Boolean]" and the like.
std::string DictionaryTypeName(PrimitiveType keyType, PrimitiveType valueType);
std::string ListTypeName(PrimitiveType elementType);

}  // namespace pn::nrbf
