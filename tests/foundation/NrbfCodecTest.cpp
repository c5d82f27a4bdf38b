// The stored-collection codec against real .NET formatter output, its own output, and damaged
// or hostile inputs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "NrbfTestData.h"
#include "foundation/nrbf/Base64.h"
#include "foundation/nrbf/NrbfCollections.h"

namespace pn::nrbf {
namespace {

using pn::testing::ExpectedListItems;
using pn::testing::ExpectedMapEntries;
using pn::testing::LoadRecordedCases;
using pn::testing::RecordedCase;

// Checks the codec from both directions and then with bad input. Recorded Base64 text goes through
// Bytes and the decoder, and MapEntries or ListItems turn the result into plain values to compare
// with the recorded ones; the writer tests go the other way, from plain values through
// IntBoolDictionary or IntList and the encoder back to the recorded text. The refusal tests mostly
// damage the encoder's own output at places found by byte pattern, so they depend on its exact
// record layout and object ids. A refusal shows as a result without a value.
std::vector<uint8_t> Bytes(const std::string& base64) {
    auto bytes = DecodeBase64(base64);
    EXPECT_TRUE(bytes.has_value());
    // A failed decode is already recorded as a test failure; the empty vector lets the caller run
    // on without reading an empty optional.
    return bytes.value_or(std::vector<uint8_t>{});
}

// The unwrapped results are dereferenced unchecked, so the dictionary must hold Int32 keys and
// Boolean values, as the callers request when decoding. A vector keeps order and duplicates, which
// a map would hide.
std::vector<std::pair<int32_t, bool>> MapEntries(const DecodedDictionary& dictionary) {
    std::vector<std::pair<int32_t, bool>> entries;
    for (const auto& [key, value] : dictionary.entries) {
        entries.emplace_back(*NrbfElement<int32_t>::Unwrap(key), *NrbfElement<bool>::Unwrap(value));
    }
    return entries;
}

std::vector<int32_t> ListItems(const DecodedList& list) {
    std::vector<int32_t> items;
    for (const Primitive& item : list.items) items.push_back(*NrbfElement<int32_t>::Unwrap(item));
    return items;
}

DecodedDictionary IntBoolDictionary(const std::vector<std::pair<int32_t, bool>>& entries) {
    DecodedDictionary dictionary{PrimitiveType::Int32, PrimitiveType::Boolean, {}};
    for (auto [key, value] : entries) {
        dictionary.entries.emplace_back(NrbfElement<int32_t>::Wrap(key), NrbfElement<bool>::Wrap(value));
    }
    return dictionary;
}

DecodedList IntList(const std::vector<int32_t>& items) {
    DecodedList list{PrimitiveType::Int32, {}};
    for (int32_t item : items) list.items.push_back(NrbfElement<int32_t>::Wrap(item));
    return list;
}

TEST(RecordedDictionaries, EveryCaseDecodesInBothFormsToItsEntriesInOrder) {
    auto cases = LoadRecordedCases("dictionary_int_bool.tsv");
    // A data file that cannot be opened loads as zero cases, and the loop would then pass without
    // testing anything.
    ASSERT_GE(cases.size(), 40u);
    for (const RecordedCase& recorded : cases) {
        SCOPED_TRACE(recorded.name);
        // The whole-buffer text carries zero bytes after the message end and the exact text stops
        // there; both must give the same entries.
        for (const std::string* text : {&recorded.wholeBuffer, &recorded.exact}) {
            auto decoded = DecodeDictionary(Bytes(*text), PrimitiveType::Int32, PrimitiveType::Boolean);
            ASSERT_TRUE(decoded.value) << decoded.error;
            EXPECT_EQ(MapEntries(*decoded.value), ExpectedMapEntries(recorded));
        }
    }
}

TEST(RecordedLists, EveryCaseDecodesInBothFormsToItsItemsInOrder) {
    auto cases = LoadRecordedCases("list_int.tsv");
    ASSERT_GE(cases.size(), 10u);
    for (const RecordedCase& recorded : cases) {
        SCOPED_TRACE(recorded.name);
        for (const std::string* text : {&recorded.wholeBuffer, &recorded.exact}) {
            auto decoded = DecodeList(Bytes(*text), PrimitiveType::Int32);
            ASSERT_TRUE(decoded.value) << decoded.error;
            EXPECT_EQ(ListItems(*decoded.value), ExpectedListItems(recorded));
        }
    }
}

// The version counter and bucket count that follow the comparer reference in the root record.
struct DictionaryCounters {
    size_t offset;  // of the comparer reference
    int32_t version;
    int32_t hashSize;
};

// Finds the first member reference (09) to object 2 and reads the integers on either side: the
// version in the four bytes before it, the bucket count right after its five bytes. The input must
// contain that reference. The integers are copied in host byte order, so this expects a
// little-endian machine.
DictionaryCounters ReadCounters(const std::vector<uint8_t>& bytes) {
    const uint8_t comparerRef[] = {0x09, 0x02, 0, 0, 0};
    auto it = std::search(bytes.begin(), bytes.end(), std::begin(comparerRef), std::end(comparerRef));
    auto at = static_cast<size_t>(it - bytes.begin());
    int32_t version, hashSize;
    std::memcpy(&version, &bytes[at - 4], 4);
    std::memcpy(&hashSize, &bytes[at + 5], 4);
    return {at, version, hashSize};
}

// Our writer writes every map as built by adding its entries. It matches the formatter byte for
// byte; for maps recorded after removals or with a preset capacity only the version counter and
// the bucket count differ, which any reader accepts.
TEST(CollectionWriter, WritesWhatTheFormatterWrites) {
    for (const RecordedCase& recorded : LoadRecordedCases("dictionary_int_bool.tsv")) {
        SCOPED_TRACE(recorded.name);
        auto entries = ExpectedMapEntries(recorded);
        auto expected = Bytes(recorded.exact);
        DictionaryCounters recordedCounters = ReadCounters(expected);
        if (entries.empty() && recordedCounters.hashSize != 0)
            continue;  // emptied by removals: keeps an empty pair array
        auto written = EncodeDictionary(IntBoolDictionary(entries));
        DictionaryCounters ours = ReadCounters(written);
        // The writer's version equals the number of adds, so a three-entry map has version 3.
        EXPECT_EQ(ours.version, static_cast<int32_t>(entries.size()));
        // A preset capacity changes the bucket count but not the version, so the version test
        // alone would let that case through; it is excluded by name.
        bool builtByAdding = recordedCounters.version == ours.version && recorded.name != "with_capacity";
        if (builtByAdding) {
            EXPECT_EQ(ours.hashSize, recordedCounters.hashSize);
            // This comparison has to come before the counters are overwritten below, as it checks
            // the writer's own values.
            EXPECT_EQ(EncodeBase64(PadToStreamBuffer(written)), recorded.wholeBuffer);
        }
        // With the two recorded counters copied in, any remaining difference from the recorded
        // text is a real one.
        std::memcpy(&written[ours.offset - 4], &recordedCounters.version, 4);
        std::memcpy(&written[ours.offset + 5], &recordedCounters.hashSize, 4);
        EXPECT_EQ(EncodeBase64(written), recorded.exact);
    }
    for (const RecordedCase& recorded : LoadRecordedCases("list_int.tsv")) {
        SCOPED_TRACE(recorded.name);
        auto written = EncodeList(IntList(ExpectedListItems(recorded)));
        EXPECT_EQ(EncodeBase64(written), recorded.exact);
        EXPECT_EQ(EncodeBase64(PadToStreamBuffer(written)), recorded.wholeBuffer);
    }
}

TEST(CollectionWriter, OwnOutputDecodesToTheSameEntries) {
    // The keys are unsorted and include both ends of the int32 range, so sorting or sign loss
    // would show.
    const std::vector<std::pair<int32_t, bool>> entries = {
        {5, true}, {-1, false}, {INT32_MIN, true}, {INT32_MAX, false}};
    auto bytes = PadToStreamBuffer(EncodeDictionary(IntBoolDictionary(entries)));
    auto decoded = DecodeDictionary(bytes, PrimitiveType::Int32, PrimitiveType::Boolean);
    ASSERT_TRUE(decoded.value) << decoded.error;
    EXPECT_EQ(MapEntries(*decoded.value), entries);

    DecodedList doubles{PrimitiveType::Double,
                        {{PrimitiveType::Double, 0.25}, {PrimitiveType::Double, -3e300}}};
    auto list = DecodeList(EncodeList(doubles), PrimitiveType::Double);
    ASSERT_TRUE(list.value) << list.error;
    EXPECT_EQ(list.value->items, doubles.items);
}

TEST(CollectionReader, AGraphOfAnotherTypeIsRefused) {
    // Only the value type differs from the one requested below, so matching the key type is not
    // enough.
    auto intToInt =
        EncodeDictionary({PrimitiveType::Int32,
                          PrimitiveType::Int32,
                          {{{PrimitiveType::Int32, int64_t{1}}, {PrimitiveType::Int32, int64_t{2}}}}});
    EXPECT_FALSE(DecodeDictionary(intToInt, PrimitiveType::Int32, PrimitiveType::Boolean).value);
    auto list = EncodeList(IntList({1, 2}));
    EXPECT_FALSE(DecodeDictionary(list, PrimitiveType::Int32, PrimitiveType::Boolean).value);
    EXPECT_FALSE(DecodeList(list, PrimitiveType::Boolean).value);
}

TEST(CollectionReader, EveryCutOfAGraphIsRefused) {
    auto bytes = EncodeDictionary(IntBoolDictionary({{0, true}, {1, false}, {2, false}}));
    // Covers each proper prefix, from no bytes up to the graph lacking just its final message end
    // byte. DecodeCollection takes no expected types, so the refusal cannot come from a type
    // mismatch.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::span<const uint8_t> cut(bytes.data(), length);
        EXPECT_FALSE(DecodeCollection(cut).value) << "cut at " << length;
    }
}

// Finds PATTERN in BYTES; the fixtures below patch the byte after it.
size_t OffsetAfter(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> pattern) {
    auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(it, bytes.end());
    return static_cast<size_t>(it - bytes.begin()) + pattern.size();
}

// Writes the low byte first whatever the host order, overwriting four bytes in place. Going
// through uint32_t makes negative values come out as two's complement: -5 becomes FB FF FF FF.
void PutInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The damage function edits a private copy of the sound graph and may change its length.
struct MalformedCase {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
};

// Starting from the three-entry map, whose pair array is record 07 with id 3.
const std::vector<MalformedCase>& MalformedCases() {
    static const std::vector<MalformedCase> cases = {
        {"unknown record type",
         [](auto& b) {
             // The byte after the reference to the pairs is the type of the next record; 0x20 lies
             // above the highest defined type, 22.
             b[OffsetAfter(b, {0x09, 0x03, 0, 0, 0})] = 0x20;
         }},
        {"no stream header", [](auto& b) { b[0] = 0x04; }},
        {"unsupported version", [](auto& b) { PutInt32(b, 9, 2); }},
        {"array length huge",
         [](auto& b) {
             // The pattern covers the record type, id 3, array kind 0 and rank 1, which leaves the
             // length as the next field.
             PutInt32(b, OffsetAfter(b, {0x07, 3, 0, 0, 0, 0, 1, 0, 0, 0}), INT32_MAX);
         }},
        {"array length negative",
         [](auto& b) {
             PutInt32(b, OffsetAfter(b, {0x07, 3, 0, 0, 0, 0, 1, 0, 0, 0}), -1);
         }},
        {"array rank two",
         [](auto& b) {
             PutInt32(b, OffsetAfter(b, {0x07, 3, 0, 0, 0, 0}), 2);
         }},
        {"member count huge",
         [](auto& b) {
             // The first "]]" closes the dictionary's class name, and the member count follows it
             // directly.
             PutInt32(b, OffsetAfter(b, {']', ']'}), INT32_MAX);
         }},
        {"string length huge",
         [](auto& b) {
             // The root's class name starts here with its length in groups of seven bits. FF FF FF
             // FF 07 gives 28 one bits plus 7 << 28, which is 2147483647; the 07 overwrites the
             // first byte of the old prefix.
             size_t at = OffsetAfter(b, {0x04, 1, 0, 0, 0});
             b.insert(b.begin() + static_cast<long>(at), {0xFF, 0xFF, 0xFF, 0xFF});
             b[at + 4] = 0x07;
         }},
        {"string length prefix too long",
         [](auto& b) {
             // Each 0x80 says that another length byte follows, so five of them run past the
             // longest valid prefix.
             size_t at = OffsetAfter(b, {0x04, 1, 0, 0, 0});
             b.insert(b.begin() + static_cast<long>(at), {0x80, 0x80, 0x80, 0x80, 0x80});
         }},
        {"null run past the array",
         [](auto& b) {
             // Cuts the graph where the first pair's class record (04, id -4) starts, then adds a
             // null run (0E) of 2147483647 and a message end, although the array has three slots.
             b.resize(OffsetAfter(b, {0x04, 0xFC, 0xFF, 0xFF, 0xFF}) - 5);
             for (uint8_t x : {0x0E, 0xFF, 0xFF, 0xFF, 0x7F, 0x0B}) b.push_back(x);
         }},
        {"pairs array reference dangles",
         [](auto& b) {
             // Stepping back four bytes lands on the id inside the reference, which then points at
             // object 99.
             PutInt32(b, OffsetAfter(b, {0x09, 3, 0, 0, 0}) - 4, 99);
         }},
        {"root id names no object", [](auto& b) { PutInt32(b, 1, 77); }},
        {"duplicate key",
         [](auto& b) {
             // The pattern is the second pair's record, id -5 using the class layout of -4; its
             // key follows and changes from 1 to 0, the first pair's key.
             PutInt32(b, OffsetAfter(b, {0x01, 0xFB, 0xFF, 0xFF, 0xFF, 0xFC, 0xFF, 0xFF, 0xFF}), 0);
         }},
        {"pair replaced by a string",
         [](auto& b) {
             // Cuts before the third pair, id -6, and puts a string record (06) with the same id
             // and the one-character text "x" in its slot.
             size_t at = OffsetAfter(b, {0x01, 0xFA, 0xFF, 0xFF, 0xFF}) - 5;
             b.resize(at);
             for (uint8_t x : {0x06, 0xFA, 0xFF, 0xFF, 0xFF, 0x01, 0x78, 0x0B}) b.push_back(x);
         }},
        {"metadata id unknown",
         [](auto& b) {
             // The field after the pair's id names the record whose class layout it reuses, and no
             // record here has id 1234.
             PutInt32(b, OffsetAfter(b, {0x01, 0xFB, 0xFF, 0xFF, 0xFF}), 1234);
         }},
        {"object id used twice",
         [](auto& b) {
             // Gives the comparer object the id of the root.
             PutInt32(b, OffsetAfter(b, {0x04, 2, 0, 0, 0}) - 4, 1);
         }},
        {"no message end", [](auto& b) { b.pop_back(); }},
    };
    return cases;
}

TEST(CollectionReader, MalformedGraphsAreRefused) {
    // The patterns above rely on this exact map: three entries, whose pairs get the ids -4, -5 and
    // -6.
    const auto sound = EncodeDictionary(IntBoolDictionary({{0, true}, {1, false}, {2, false}}));
    // The undamaged graph must be readable, or the refusals below would prove nothing.
    ASSERT_TRUE(DecodeCollection(sound).value);
    for (const MalformedCase& malformed : MalformedCases()) {
        SCOPED_TRACE(malformed.name);
        auto bytes = sound;
        malformed.damage(bytes);
        // Catches a damage function that changed nothing.
        ASSERT_NE(bytes, sound);
        auto decoded = DecodeDictionary(bytes, PrimitiveType::Int32, PrimitiveType::Boolean);
        EXPECT_FALSE(decoded.value);
        EXPECT_FALSE(decoded.error.empty());
    }
}

TEST(CollectionReader, DeepNestingAndNullFloodsStayBounded) {
    // A 17-byte header naming object 1 as root; none of the 60,000 bytes of library records that
    // follow defines such an object.
    std::vector<uint8_t> bytes = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10000; ++i) {
        for (uint8_t x : {0x0C, 2, 0, 0, 0, 0x00})
            bytes.push_back(x);  // library records, each one level deeper
    }
    bytes.push_back(0x0B);
    EXPECT_FALSE(DecodeCollection(bytes).value);

    // An object array claiming two billion elements, all null, in a few bytes.
    std::vector<uint8_t> flood = {0x00, 1, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0,    0,
                                  0,    0, 0, 0, 0x10, 1,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0x7F};
    // Each run claims 0x0FFFFFFF = 268435455 nulls, so eight make 2147483640, seven fewer than the
    // array's length. No run is too long for the array by itself, so checking runs against the
    // length is not enough to stop the flood.
    for (int i = 0; i < 8; ++i) {
        for (uint8_t x : {0x0E, 0xFF, 0xFF, 0xFF, 0x0F}) flood.push_back(x);
    }
    flood.push_back(0x0B);
    EXPECT_FALSE(DecodeCollection(flood).value);
}

TEST(Base64, RoundTripsAndRefusesBadText) {
    // The lengths cover each remainder modulo three, and so texts ending in no, one and two
    // padding signs.
    for (std::string text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
        std::vector<uint8_t> bytes(text.begin(), text.end());
        std::string encoded = EncodeBase64(bytes);
        EXPECT_EQ(DecodeBase64(encoded), bytes) << encoded;
    }
    // "foo" fills one group as "Zm9v"; the single byte left over becomes "Yg" and two padding
    // signs.
    EXPECT_EQ(EncodeBase64(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
    // A line break inside the text is skipped.
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmFy"), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
    // Covers incomplete groups, too much padding, padding before more text and characters outside
    // the alphabet. The last text is four bytes long, so its length is valid and only its
    // non-ASCII bytes can refuse it.
    for (const char* bad :
         {"Zm9", "Zm9vY", "Z===", "Zm=v", "Zm9vYg==Zm9v", "Zm9v!", "Zg=", "\xC3\xA9\xC3\xA9"}) {
        EXPECT_FALSE(DecodeBase64(bad)) << bad;
    }
}

}  // namespace
}  // namespace pn::nrbf
