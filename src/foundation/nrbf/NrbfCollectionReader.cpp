// From an object graph to a dictionary or list: the root's class name gives the collection kind
// and element types (only the type names count, not the library names around them), and the
// members named as the .NET collections name them give the entries.
#include <set>

#include "foundation/nrbf/NrbfCollections.h"
#include "foundation/nrbf/NrbfGraph.h"

namespace pn::nrbf {
namespace {

// Decodes stored bytes in two stages: ReadGraph builds the object graph, then CollectionReader
// interprets its root as a dictionary or list. The root's generic class name selects the branch
// and fixes the element types, and each stored value must then carry exactly that type. Failures
// travel as an absent value with a reason, not as exceptions. DecodeDictionary and DecodeList
// narrow the general DecodeCollection result to the types the caller expects.
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

// Both fields are views into the name that was parsed, so a GenericName must not outlive that
// string.
struct GenericName {
    std::string_view base;
    std::vector<std::string_view> arguments;  // type names without their library
};

// Splits "Base[[Arg1, Library...],[Arg2, Library...]]"; also accepts "Base[Arg1,Arg2]".
std::optional<GenericName> ParseGenericName(std::string_view name) {
    size_t open = name.find('[');
    // The search for "[" comes first: once it has succeeded the name is not empty, which back()
    // requires.
    if (open == std::string_view::npos || name.back() != ']') return std::nullopt;
    GenericName parsed{name.substr(0, open), {}};
    std::string_view inner = name.substr(open + 1, name.size() - open - 2);
    int depth = 0;
    size_t start = 0;
    // The loop runs one step past the end and sees a made-up comma there, so the last argument is
    // closed by the same code as the others. In "[System.Int32, mscorlib],[System.Boolean,
    // mscorlib]" the commas inside brackets are at depth 1 and are passed over; the one between
    // the brackets is at depth 0 and splits.
    for (size_t i = 0; i <= inner.size(); ++i) {
        char c = i < inner.size() ? inner[i] : ',';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (depth < 0) return std::nullopt;
        if (c != ',' || depth != 0) continue;
        std::string_view argument = inner.substr(start, i - start);
        while (!argument.empty() && argument.front() == ' ') argument.remove_prefix(1);
        if (argument.size() >= 2 && argument.front() == '[' && argument.back() == ']') {
            argument = argument.substr(1, argument.size() - 2);
            // Cuts "System.Int32, mscorlib" to "System.Int32". Without a comma, find returns npos
            // and substr keeps the whole argument.
            argument = argument.substr(0, argument.find(','));
        }
        parsed.arguments.push_back(argument);
        start = i + 1;
    }
    if (depth != 0) return std::nullopt;
    return parsed;
}

// Recorded names may hold any bytes; messages show at most 80 printable ASCII characters.
std::string Printable(std::string_view name) {
    std::string shown;
    for (char c : name.substr(0, 80)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (name.size() > 80) shown += "...";
    return shown;
}

// Borrows the graph, which must outlive the reader. The collections it returns hold copies of the
// primitives and do not refer back to the graph.
class CollectionReader {
public:
    explicit CollectionReader(const Graph& graph) : _graph(graph) {}

    DecodeResult<DecodedCollection> Read() {
        // get_if answers null for a null pointer as well as for another kind of object, so one
        // test covers both.
        const auto* root = std::get_if<ClassObject>(_graph.Root());
        if (!root) return Failure("the root object is no class");
        auto name = ParseGenericName(root->info->name);
        if (!name) return Failure("the root is a " + Printable(root->info->name) + ", no collection");
        std::vector<PrimitiveType> types;
        // The arguments are converted before the base name is compared, so a generic class with a
        // non-primitive argument is reported by its element type, whatever its base.
        for (std::string_view argument : name->arguments) {
            auto type = PrimitiveTypeFromName(argument);
            if (!type) return Failure("unsupported element type " + Printable(argument));
            types.push_back(*type);
        }
        if (name->base == kDictionaryClass && types.size() == 2)
            return ReadDictionary(*root, types[0], types[1]);
        if (name->base == kListClass && types.size() == 1) return ReadList(*root, types[0]);
        return Failure("the root is a " + Printable(root->info->name) + ", no dictionary or list");
    }

private:
    static DecodeResult<DecodedCollection> Failure(std::string why) { return {std::nullopt, std::move(why)}; }

    // Absent for a missing member, for a reference or null, and for a primitive of another
    // recorded type. Callers can pass the result of Member straight in.
    std::optional<Primitive> PrimitiveOf(const Value* value, PrimitiveType type) const {
        if (!value) return std::nullopt;
        const auto* primitive = std::get_if<Primitive>(value);
        if (!primitive || primitive->type != type) return std::nullopt;
        return *primitive;
    }

    DecodeResult<DecodedCollection> ReadDictionary(const ClassObject& root, PrimitiveType keyType,
                                                   PrimitiveType valueType) {
        DecodedDictionary dictionary{keyType, valueType, {}};
        const Value* pairsValue = root.Member("KeyValuePairs");
        // An empty dictionary is written without its pairs member.
        if (!pairsValue || std::holds_alternative<NullValue>(*pairsValue)) return {std::move(dictionary), {}};
        // Resolve gives null for a value that is no reference and for an id that is not in the
        // graph; get_if passes that null on to the check below.
        const auto* pairs = std::get_if<ArrayObject>(_graph.Resolve(*pairsValue));
        if (!pairs) return Failure("KeyValuePairs is no array");
        std::set<PrimitiveValue> seen;
        dictionary.entries.reserve(pairs->elements.size());
        for (const Value& element : pairs->elements) {
            const Object* object = _graph.Resolve(element);
            const auto* pair = object ? std::get_if<ClassObject>(object) : nullptr;
            if (!pair) return Failure("a key-value pair is missing");
            auto key = PrimitiveOf(pair->Member("key"), keyType);
            auto value = PrimitiveOf(pair->Member("value"), valueType);
            if (!key || !value) return Failure("a key-value pair of other types");
            // The set takes a copy of the key, so moving the key into the entries afterwards
            // leaves the set intact.
            if (!seen.insert(key->value).second) return Failure("a key stored twice");
            dictionary.entries.emplace_back(std::move(*key), std::move(*value));
        }
        return {std::move(dictionary), {}};
    }

    DecodeResult<DecodedCollection> ReadList(const ClassObject& root, PrimitiveType elementType) {
        DecodedList list{elementType, {}};
        auto size = PrimitiveOf(root.Member("_size"), PrimitiveType::Int32);
        const Value* itemsValue = root.Member("_items");
        if (!size || !itemsValue) return Failure("a list without _items or _size");
        // Int32 primitives are held widened to int64_t, so that is the alternative to ask for.
        int64_t count = std::get<int64_t>(size->value);
        // An empty list returns before _items is resolved; the member must exist, but what it
        // refers to does not matter.
        if (count == 0) return {std::move(list), {}};
        const auto* items = std::get_if<ArrayObject>(_graph.Resolve(*itemsValue));
        if (!items) return Failure("_items is no array");
        // The array may be longer than the list because it includes spare capacity: 5 items can
        // sit in an array of 8, and the last 3 are not read. The sign is tested first, so the cast
        // to unsigned keeps the value.
        if (count < 0 || static_cast<uint64_t>(count) > items->elements.size()) {
            return Failure("_size does not fit _items");
        }
        list.items.reserve(static_cast<size_t>(count));
        for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
            auto item = PrimitiveOf(&items->elements[i], elementType);
            if (!item) return Failure("a list item of another type");
            list.items.push_back(std::move(*item));
        }
        return {std::move(list), {}};
    }

    const Graph& _graph;
};

}  // namespace

DecodeResult<DecodedCollection> DecodeCollection(std::span<const uint8_t> bytes) {
    GraphResult read = ReadGraph(bytes);
    if (!read.graph) return {std::nullopt, read.error};
    return CollectionReader(*read.graph).Read();
}

DecodeResult<DecodedDictionary> DecodeDictionary(std::span<const uint8_t> bytes, PrimitiveType keyType,
                                                 PrimitiveType valueType) {
    DecodeResult<DecodedCollection> decoded = DecodeCollection(bytes);
    if (!decoded.value) return {std::nullopt, decoded.error};
    auto* dictionary = std::get_if<DecodedDictionary>(&*decoded.value);
    // The pointer is tested before the types are read through it. A list, or a dictionary of other
    // types, ends in the same message, which names the type that was wanted.
    if (!dictionary || dictionary->keyType != keyType || dictionary->valueType != valueType) {
        return {std::nullopt, "holds no " + DictionaryTypeName(keyType, valueType)};
    }
    return {std::move(*dictionary), {}};
}

DecodeResult<DecodedList> DecodeList(std::span<const uint8_t> bytes, PrimitiveType elementType) {
    DecodeResult<DecodedCollection> decoded = DecodeCollection(bytes);
    if (!decoded.value) return {std::nullopt, decoded.error};
    auto* list = std::get_if<DecodedList>(&*decoded.value);
    if (!list || list->elementType != elementType)
        return {std::nullopt, "holds no " + ListTypeName(elementType)};
    return {std::move(*list), {}};
}

// Builds the short form without library names, which ParseGenericName also accepts.
std::string DictionaryTypeName(PrimitiveType keyType, PrimitiveType valueType) {
    return std::string(kDictionaryClass) + "[" + std::string(PrimitiveTypeName(keyType)) + "," +
           std::string(PrimitiveTypeName(valueType)) + "]";
}

std::string ListTypeName(PrimitiveType elementType) {
    return std::string(kListClass) + "[" + std::string(PrimitiveTypeName(elementType)) + "]";
}

}  // namespace pn::nrbf
