// The record, member and primitive type codes of the .NET binary formatter (MS-NRBF), the
// primitive values a graph carries, and the mapping from C++ element types to .NET types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pn::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Signed kinds (and DateTime, TimeSpan) as int64_t, unsigned as uint64_t, floating kinds as
// double, Char and Decimal as their text.
using PrimitiveValue = std::variant<bool, int64_t, uint64_t, double, std::string>;

struct Primitive {
    PrimitiveType type;
    PrimitiveValue value;

    bool operator==(const Primitive&) const = default;
};

// "System.Int32" and the like; empty for a code that is no primitive type.
std::string_view PrimitiveTypeName(PrimitiveType type);
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);
// The short C# name ("int", "bool") used in messages and the prefs dump.
std::string_view PrimitiveTypeKeyword(PrimitiveType type);

// C++ element types a stored collection may hold.
template <class T>
struct NrbfElement;

template <>
struct NrbfElement<bool> {
    static constexpr PrimitiveType kType = PrimitiveType::Boolean;
    static Primitive Wrap(bool v) { return {kType, v}; }
    static std::optional<bool> Unwrap(const Primitive& p) {
        if (p.type != kType) return std::nullopt;
        return std::get<bool>(p.value);
    }
};

template <class T, PrimitiveType Type>
struct NrbfSignedElement {
    static constexpr PrimitiveType kType = Type;
    static Primitive Wrap(T v) { return {kType, static_cast<int64_t>(v)}; }
    static std::optional<T> Unwrap(const Primitive& p) {
        if (p.type != kType) return std::nullopt;
        return static_cast<T>(std::get<int64_t>(p.value));
    }
};

template <class T, PrimitiveType Type>
struct NrbfUnsignedElement {
    static constexpr PrimitiveType kType = Type;
    static Primitive Wrap(T v) { return {kType, static_cast<uint64_t>(v)}; }
    static std::optional<T> Unwrap(const Primitive& p) {
        if (p.type != kType) return std::nullopt;
        return static_cast<T>(std::get<uint64_t>(p.value));
    }
};

template <class T, PrimitiveType Type>
struct NrbfFloatElement {
    static constexpr PrimitiveType kType = Type;
    static Primitive Wrap(T v) { return {kType, static_cast<double>(v)}; }
    static std::optional<T> Unwrap(const Primitive& p) {
        if (p.type != kType) return std::nullopt;
        return static_cast<T>(std::get<double>(p.value));
    }
};

template <>
struct NrbfElement<int8_t> : NrbfSignedElement<int8_t, PrimitiveType::SByte> {};
template <>
struct NrbfElement<int16_t> : NrbfSignedElement<int16_t, PrimitiveType::Int16> {};
template <>
struct NrbfElement<int32_t> : NrbfSignedElement<int32_t, PrimitiveType::Int32> {};
template <>
struct NrbfElement<int64_t> : NrbfSignedElement<int64_t, PrimitiveType::Int64> {};
template <>
struct NrbfElement<uint8_t> : NrbfUnsignedElement<uint8_t, PrimitiveType::Byte> {};
template <>
struct NrbfElement<uint16_t> : NrbfUnsignedElement<uint16_t, PrimitiveType::UInt16> {};
template <>
struct NrbfElement<uint32_t> : NrbfUnsignedElement<uint32_t, PrimitiveType::UInt32> {};
template <>
struct NrbfElement<uint64_t> : NrbfUnsignedElement<uint64_t, PrimitiveType::UInt64> {};
template <>
struct NrbfElement<float> : NrbfFloatElement<float, PrimitiveType::Single> {};
template <>
struct NrbfElement<double> : NrbfFloatElement<double, PrimitiveType::Double> {};

}  // namespace pn::nrbf
