// A map written by a platform whose core library is not mscorlib: classes in a named library
// (ClassWithMembersAndTypes after a BinaryLibrary record), other library names in the type
// names, and a null comparer. Only the type names decide, so it reads as the same map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/nrbf/NrbfCollections.h"

namespace pn::nrbf {
namespace {

class GraphBytes {
public:
    GraphBytes& Byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    GraphBytes& Int32(int32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    GraphBytes& String(const std::string& text) {
        for (size_t length = text.size();; length >>= 7) {
            if (length < 0x80) {
                Byte(static_cast<uint8_t>(length));
                break;
            }
            Byte(static_cast<uint8_t>(length | 0x80));
        }
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    std::vector<uint8_t> bytes;
};

const std::string kLibrary =
    "System.Private.CoreLib, Version=8.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";

std::string Qualified(const std::string& type) {
    return "[" + type + ", " + kLibrary + "]";
}

TEST(OtherPlatformGraph, ReadsAsTheSameMap) {
    const std::string arguments = Qualified("System.Int32") + "," + Qualified("System.Boolean");
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + arguments + "]";
    GraphBytes g;
    g.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    g.Byte(12).Int32(2).String(kLibrary);
    g.Byte(5).Int32(1).String("System.Collections.Generic.Dictionary`2[" + arguments + "]").Int32(4);
    g.String("Version").String("Comparer").String("HashSize").String("KeyValuePairs");
    g.Byte(0).Byte(4).Byte(0).Byte(4);
    g.Byte(8)
        .String("System.Collections.Generic.IEqualityComparer`1[" + Qualified("System.Int32") + "]")
        .Int32(2);
    g.Byte(8).String(pair + "[]").Int32(2);
    g.Int32(2);                    // library of the dictionary class
    g.Int32(2).Byte(10).Int32(3);  // version, null comparer, bucket count
    g.Byte(9).Int32(3);            // the pairs, defined below
    g.Byte(7).Int32(3).Byte(0).Int32(1).Int32(2).Byte(4).String(pair).Int32(2);
    g.Byte(5).Int32(-4).String(pair).Int32(2).String("key").String("value");
    g.Byte(0).Byte(0).Byte(8).Byte(1).Int32(2);
    g.Int32(-7).Byte(1);
    g.Byte(1).Int32(-5).Int32(-4).Int32(40).Byte(0);
    g.Byte(11);

    auto decoded = DecodeDictionary(g.bytes, PrimitiveType::Int32, PrimitiveType::Boolean);
    ASSERT_TRUE(decoded.value) << decoded.error;
    const std::vector<std::pair<Primitive, Primitive>> expected = {
        {{PrimitiveType::Int32, int64_t{-7}}, {PrimitiveType::Boolean, true}},
        {{PrimitiveType::Int32, int64_t{40}}, {PrimitiveType::Boolean, false}},
    };
    EXPECT_EQ(decoded.value->entries, expected);
}

}  // namespace
}  // namespace pn::nrbf
