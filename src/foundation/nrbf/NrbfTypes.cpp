// Names of the .NET primitive types, as they appear inside recorded class names.
#include "foundation/nrbf/NrbfTypes.h"

#include <array>

namespace pn::nrbf {
namespace {

// Maps primitive type codes to their .NET names and C# keywords, and .NET names back to codes. One
// constant table serves both directions, scanned in order. An unknown code gives an empty view and
// an unknown name gives nullopt, so callers must test the result.
struct PrimitiveNames {
    PrimitiveType type;
    std::string_view name;
    std::string_view keyword;
};

// The count must match the rows: missing rows would be filled with blank ones, whose empty name
// PrimitiveTypeFromName would then match, and extra rows do not compile.
constexpr std::array<PrimitiveNames, 15> kNames{{
    {PrimitiveType::Boolean, "System.Boolean", "bool"},
    {PrimitiveType::Byte, "System.Byte", "byte"},
    {PrimitiveType::Char, "System.Char", "char"},
    {PrimitiveType::Decimal, "System.Decimal", "decimal"},
    {PrimitiveType::Double, "System.Double", "double"},
    {PrimitiveType::Int16, "System.Int16", "short"},
    {PrimitiveType::Int32, "System.Int32", "int"},
    {PrimitiveType::Int64, "System.Int64", "long"},
    {PrimitiveType::SByte, "System.SByte", "sbyte"},
    {PrimitiveType::Single, "System.Single", "float"},
    {PrimitiveType::TimeSpan, "System.TimeSpan", "TimeSpan"},
    {PrimitiveType::DateTime, "System.DateTime", "DateTime"},
    {PrimitiveType::UInt16, "System.UInt16", "ushort"},
    {PrimitiveType::UInt32, "System.UInt32", "uint"},
    {PrimitiveType::UInt64, "System.UInt64", "ulong"},
}};

const PrimitiveNames* Find(PrimitiveType type) {
    for (const PrimitiveNames& entry : kNames) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string_view PrimitiveTypeName(PrimitiveType type) {
    const PrimitiveNames* entry = Find(type);
    return entry ? entry->name : std::string_view{};
}

std::string_view PrimitiveTypeKeyword(PrimitiveType type) {
    const PrimitiveNames* entry = Find(type);
    return entry ? entry->keyword : std::string_view{};
}

// Matches the full .NET name exactly, case included: "System.Int32" gives Int32, while the keyword
// "int" gives nullopt.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
    for (const PrimitiveNames& entry : kNames) {
        if (entry.name == name) return entry.type;
    }
    return std::nullopt;
}

}  // namespace pn::nrbf
