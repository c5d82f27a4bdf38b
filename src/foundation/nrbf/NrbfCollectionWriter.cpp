// Writes dictionaries and lists record for record as the Mono binary formatter does for a
// collection built by adding its entries: the same class names, object ids, version counter
// and capacity, so a .NET reader takes our texts as its own.
#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/nrbf/NrbfCollections.h"

namespace pn::nrbf {
namespace {

// Serialises a dictionary or list into one byte vector, front to back, with no later patching.
// ByteWriter supplies the low-level encodings; EncodeDictionary and EncodeList call it in the
// exact order in which the records are read back, so moving a single call shifts the meaning of
// everything after it. Objects refer to each other by id, and a reference may be written before
// the object it names. Helpers replay how a .NET collection grows, to get the bucket count and the
// array capacity.
constexpr std::string_view kLibrarySuffix =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr size_t kFirstStreamCapacity = 256;
constexpr int32_t kRootId = 1;
constexpr int32_t kComparerId = 2;
constexpr int32_t kPairsId = 3;
constexpr int32_t kFirstPairId = -4;  // value-type objects get ids counting down after the header's -1

std::string QualifiedName(PrimitiveType type) {
    return "[" + std::string(PrimitiveTypeName(type)) + std::string(kLibrarySuffix) + "]";
}

// Appends to its byte vector. The one-byte overloads take the enum itself, so record, member and
// primitive codes cannot be mixed up at a call.
class ByteWriter {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Binary(BinaryType type) { Byte(static_cast<uint8_t>(type)); }
    void Primitive(PrimitiveType type) { Byte(static_cast<uint8_t>(type)); }

    template <class T>
    void LittleEndian(T value) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }

    void Int32(int32_t value) { LittleEndian(value); }

    // The length goes first, in bytes and not characters, seven bits at a time with the low bits
    // in front; a set top bit means more follow. A text of 200 bytes starts with 0xC8, 0x01.
    void String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // Writes the bare value without a type code, because the class or array record has already
    // declared the type. Primitives are held in wide alternatives, and the casts bring them back
    // to their stored width. If the held alternative does not match the stated type, std::get
    // throws.
    void Value(const nrbf::Primitive& primitive) {
        const PrimitiveValue& v = primitive.value;
        switch (primitive.type) {
            case PrimitiveType::Boolean:
                Byte(std::get<bool>(v) ? 1 : 0);
                break;
            case PrimitiveType::Byte:
                Byte(static_cast<uint8_t>(std::get<uint64_t>(v)));
                break;
            case PrimitiveType::SByte:
                LittleEndian(static_cast<int8_t>(std::get<int64_t>(v)));
                break;
            case PrimitiveType::Int16:
                LittleEndian(static_cast<int16_t>(std::get<int64_t>(v)));
                break;
            case PrimitiveType::UInt16:
                LittleEndian(static_cast<uint16_t>(std::get<uint64_t>(v)));
                break;
            case PrimitiveType::Int32:
                LittleEndian(static_cast<int32_t>(std::get<int64_t>(v)));
                break;
            case PrimitiveType::UInt32:
                LittleEndian(static_cast<uint32_t>(std::get<uint64_t>(v)));
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                LittleEndian(std::get<int64_t>(v));
                break;
            case PrimitiveType::UInt64:
                LittleEndian(std::get<uint64_t>(v));
                break;
            case PrimitiveType::Single:
                LittleEndian(static_cast<float>(std::get<double>(v)));
                break;
            case PrimitiveType::Double:
                LittleEndian(std::get<double>(v));
                break;
            // A char is written as its UTF-8 bytes with no length, since the first byte tells how
            // many follow; a decimal is a text with a length prefix.
            case PrimitiveType::Char: {
                const std::string& text = std::get<std::string>(v);
                bytes.insert(bytes.end(), text.begin(), text.end());
                break;
            }
            case PrimitiveType::Decimal:
                String(std::get<std::string>(v));
                break;
        }
    }

    // Names the root object's id, then a header id of -1 and the format version 1.0, which
    // Parser::Run insists on.
    void Header() {
        Record(RecordType::SerializedStreamHeader);
        Int32(kRootId);
        Int32(-1);
        Int32(1);
        Int32(0);
    }

    std::vector<uint8_t> bytes;
};

// The bucket count .NET's Dictionary reaches after COUNT additions to an empty one: the table
// starts at the smallest prime and grows to the prime after twice the count whenever full.
bool IsPrime(int64_t n) {
    // Settles 2 and the other even numbers here, so the loop needs to try odd divisors alone, up
    // to the square root.
    if (n < 2 || n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2) {
        if (n % d == 0) return false;
    }
    return true;
}

int32_t HashPrime(int64_t atLeast) {
    static constexpr int32_t kPrimes[] = {
        3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
        107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
        919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
        7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
        52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
        389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
        2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int32_t prime : kPrimes) {
        if (prime >= atLeast) return prime;
    }
    // Past the end of the table, the search starts at an odd number and steps by two. It passes
    // over primes that are one more than a multiple of 101.
    for (int64_t n = atLeast | 1; n < INT32_MAX; n += 2) {
        if (IsPrime(n) && (n - 1) % 101 != 0) return static_cast<int32_t>(n);
    }
    return INT32_MAX;
}

int32_t FreshHashSize(size_t count) {
    if (count == 0) return 0;
    // Growth is replayed step by step because the result depends on the path: for 10 entries the
    // size goes 3, 7, 17, while the smallest listed prime that holds 10 would be 11.
    int32_t size = HashPrime(0);
    while (static_cast<size_t>(size) < count) size = HashPrime(int64_t{size} * 2);
    return size;
}

// The zero value of a type, in the variant alternative that ByteWriter::Value will ask for. The
// default branch covers the signed integers, TimeSpan and DateTime.
Primitive DefaultOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return {type, false};
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            return {type, uint64_t{0}};
        case PrimitiveType::Single:
        case PrimitiveType::Double:
            return {type, 0.0};
        case PrimitiveType::Char:
            return {type, std::string(1, '\0')};
        case PrimitiveType::Decimal:
            return {type, std::string("0")};
        default:
            return {type, int64_t{0}};
    }
}

// List<T> starts with room for 4 and doubles.
int32_t FreshListCapacity(size_t count) {
    // A list that has had nothing added has no room at all; 5 items give a capacity of 8.
    if (count == 0) return 0;
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<int32_t>(capacity);
}

}  // namespace

std::vector<uint8_t> EncodeDictionary(const DecodedDictionary& dictionary) {
    const std::string typeArguments =
        QualifiedName(dictionary.keyType) + "," + QualifiedName(dictionary.valueType);
    const std::string pairName = "System.Collections.Generic.KeyValuePair`2[" + typeArguments + "]";
    const std::string comparerName =
        "System.Collections.Generic.GenericEqualityComparer`1[" + QualifiedName(dictionary.keyType) + "]";
    // An empty dictionary has no KeyValuePairs member. Each place that depends on this must agree:
    // the member count, the name, the kind, the type information, the value and the array record
    // itself.
    const bool hasPairs = !dictionary.entries.empty();
    const auto count = static_cast<int32_t>(dictionary.entries.size());

    ByteWriter out;
    out.Header();
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String("System.Collections.Generic.Dictionary`2[" + typeArguments + "]");
    out.Int32(hasPairs ? 4 : 3);
    for (std::string_view member : {"Version", "Comparer", "HashSize"}) out.String(member);
    if (hasPairs) out.String("KeyValuePairs");
    // The kinds of all members come first, and then the extra information for them in the same
    // order: a primitive code for Version, a class name for Comparer, a primitive code for
    // HashSize, a class name for the pairs.
    out.Binary(BinaryType::Primitive);
    out.Binary(BinaryType::SystemClass);
    out.Binary(BinaryType::Primitive);
    if (hasPairs) out.Binary(BinaryType::SystemClass);
    out.Primitive(PrimitiveType::Int32);
    out.String(comparerName);
    out.Primitive(PrimitiveType::Int32);
    if (hasPairs) out.String(pairName + "[]");
    out.Int32(count);  // version: one modification per entry added
    out.Record(RecordType::MemberReference);
    out.Int32(kComparerId);
    out.Int32(FreshHashSize(dictionary.entries.size()));
    if (hasPairs) {
        out.Record(RecordType::MemberReference);
        out.Int32(kPairsId);
    }

    // The comparer is a class with no members, so neither types nor values follow the zero count.
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kComparerId);
    out.String(comparerName);
    out.Int32(0);

    if (hasPairs) {
        out.Record(RecordType::BinaryArray);
        out.Int32(kPairsId);
        out.Byte(0);  // single-dimension
        out.Int32(1);
        out.Int32(count);
        out.Binary(BinaryType::SystemClass);
        out.String(pairName);
        int32_t id = kFirstPairId;
        for (const auto& [key, value] : dictionary.entries) {
            // The first pair carries the class description; each later one gives its own id and
            // points back to the first. Three entries get the ids -4, -5 and -6, and the last two
            // name -4 as their description.
            if (id == kFirstPairId) {
                out.Record(RecordType::SystemClassWithMembersAndTypes);
                out.Int32(id);
                out.String(pairName);
                out.Int32(2);
                out.String("key");
                out.String("value");
                out.Binary(BinaryType::Primitive);
                out.Binary(BinaryType::Primitive);
                out.Primitive(dictionary.keyType);
                out.Primitive(dictionary.valueType);
            } else {
                out.Record(RecordType::ClassWithId);
                out.Int32(id);
                out.Int32(kFirstPairId);
            }
            out.Value(key);
            out.Value(value);
            --id;
        }
    }
    out.Record(RecordType::MessageEnd);
    // A member of a local object is not moved on return by itself; std::move spares a copy of the
    // buffer.
    return std::move(out.bytes);
}

std::vector<uint8_t> EncodeList(const DecodedList& list) {
    const auto count = static_cast<int32_t>(list.items.size());
    const int32_t capacity = FreshListCapacity(list.items.size());
    ByteWriter out;
    out.Header();
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String("System.Collections.Generic.List`1[" + QualifiedName(list.elementType) + "]");
    out.Int32(3);
    for (std::string_view member : {"_items", "_size", "_version"}) out.String(member);
    out.Binary(BinaryType::PrimitiveArray);
    out.Binary(BinaryType::Primitive);
    out.Binary(BinaryType::Primitive);
    out.Primitive(list.elementType);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(PrimitiveType::Int32);
    // The items array is written after the root, so the root holds a reference to id 2, which the
    // array record below takes.
    out.Record(RecordType::MemberReference);
    out.Int32(2);
    out.Int32(count);
    out.Int32(count);  // version: one modification per item added

    out.Record(RecordType::ArraySinglePrimitive);
    out.Int32(2);
    // The recorded length is the capacity, not the count: 5 items give a length of 8, followed by
    // the five values and three zero values. An empty list writes an array of length 0.
    out.Int32(capacity);
    out.Primitive(list.elementType);
    for (const Primitive& item : list.items) out.Value(item);
    const Primitive unused = DefaultOf(list.elementType);  // the array's spare capacity
    for (int32_t i = count; i < capacity; ++i) out.Value(unused);
    out.Record(RecordType::MessageEnd);
    return std::move(out.bytes);
}

// 300 bytes become 512, while exactly 256 stay 256. The parser stops at the MessageEnd record, so
// the added zeros do not disturb decoding.
std::vector<uint8_t> PadToStreamBuffer(std::vector<uint8_t> bytes) {
    size_t capacity = kFirstStreamCapacity;
    while (capacity < bytes.size()) capacity *= 2;
    bytes.resize(capacity, 0);
    return bytes;
}

}  // namespace pn::nrbf
