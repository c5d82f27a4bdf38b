// The MS-NRBF record parser. Every length field is checked against the bytes that remain before
// anything is allocated, nesting is capped, and the number of values held is bounded by a budget
// proportional to the input, so hostile length fields and null runs cannot exhaust memory.
#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "foundation/nrbf/NrbfGraph.h"

namespace pn::nrbf {

// Parses the binary stream in a single forward pass into a flat map from object id to object, and
// offers lookups by member name and by reference. ReadRecord is the centre: it dispatches on a
// record type, and the class and array readers call it again for nested records. Objects go into
// the map and an ObjectRef takes their place, so references may point forward and are resolved
// after parsing. Errors are thrown inside Parser and become a message in ReadGraph. Lookups that
// find nothing return null.
const Value* ClassObject::Member(std::string_view name) const {
    for (size_t i = 0; i < info->memberNames.size() && i < values.size(); ++i) {
        if (info->memberNames[i] == name) return &values[i];
    }
    return nullptr;
}

// The pointer leads into the graph's own map, so it is valid no longer than the graph.
const Object* Graph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

// Null has two meanings here: the value is no reference, or it names an id that was not stored.
const Object* Graph::Resolve(const Value& value) const {
    const ObjectRef* ref = std::get_if<ObjectRef>(&value);
    return ref ? Find(ref->id) : nullptr;
}

namespace {

// Nested records are read by recursion, so this limit bounds the use of the call stack.
constexpr int kMaxDepth = 32;
// The budget counts values and member names, not bytes: an input of 100 bytes may hold 100 * 4 +
// 1024 = 1424 of them.
constexpr size_t kBudgetPerByte = 4;
constexpr size_t kBudgetBase = 1024;

class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a record in a member or element position stands for.
struct ReadValue {
    Value value;
    size_t nullRun = 0;  // > 0 for ObjectNullMultiple records: that many null elements
};

struct MemberType {
    BinaryType binaryType;
    PrimitiveType primitiveType;  // for Primitive and PrimitiveArray members
};

// Kept for each described class so that later objects can reuse it. The ClassInfo is shared
// between all objects of that class instead of being copied into each.
struct ClassLayout {
    std::shared_ptr<const ClassInfo> info;
    std::vector<MemberType> memberTypes;  // empty when the record carried no type information
};

// A cursor over the input: the Read methods take bytes at _pos and move it forward. One parser
// serves one Run, which gives the graph away at the end.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes)
        : _bytes(bytes), _budget(bytes.size() * kBudgetPerByte + kBudgetBase) {}

    std::unique_ptr<Graph> Run() {
        _graph = std::make_unique<Graph>();
        if (ReadRecordType() != RecordType::SerializedStreamHeader) Fail("no stream header");
        _graph->rootId = ReadInt32();
        ReadInt32();  // header id: only meaningful for remoting messages
        int32_t major = ReadInt32();
        int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        // Records are read until MessageEnd, and bytes after it are not looked at, so a
        // zero-padded buffer parses like the bare bytes.
        for (;;) {
            RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) break;
            ReadValue top = ReadRecord(type, 0);
            if (!std::holds_alternative<ObjectRef>(top.value) || top.nullRun > 0) {
                Fail("a top-level record that is no object");
            }
        }
        _graph->messageEnd = _pos;
        // The root can be looked up only now, because its record may stand anywhere before the
        // end.
        if (!_graph->Root()) Fail("no root object");
        return std::move(_graph);
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw DecodeError(why + " at byte " + std::to_string(_pos));
    }

private:
    // Cannot wrap below zero: each step forward of _pos follows a Need for the same number of
    // bytes.
    size_t Remaining() const { return _bytes.size() - _pos; }

    void Need(size_t count) const {
        // Comparing with what remains, instead of adding count to _pos, keeps a huge count from
        // overflowing the sum.
        if (count > Remaining()) Fail("graph cut short");
    }

    // Needed beside Need because a null run takes a few bytes yet can ask for up to two billion
    // elements. The comparison comes before the subtraction, which would otherwise wrap.
    void Spend(size_t cells) {
        if (cells > _budget) Fail("graph too large for its size");
        _budget -= cells;
    }

    uint8_t ReadByte() {
        Need(1);
        return _bytes[_pos++];
    }

    template <class T>
    T ReadLittleEndian() {
        Need(sizeof(T));
        uint8_t raw[sizeof(T)];
        // The value may start at any offset, so it is copied out instead of being read through a
        // cast pointer.
        std::memcpy(raw, _bytes.data() + _pos, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
        _pos += sizeof(T);
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    int32_t ReadInt32() { return ReadLittleEndian<int32_t>(); }

    int32_t ReadLength() {
        int32_t length = ReadInt32();
        // Callers convert the result to size_t, where -1 would turn into an enormous count.
        if (length < 0) Fail("negative length");
        return length;
    }

    RecordType ReadRecordType() {
        uint8_t code = ReadByte();
        if (code > static_cast<uint8_t>(RecordType::ArraySingleString)) Fail("unknown record type");
        return static_cast<RecordType>(code);
    }

    // Reverses ByteWriter::String: the bytes 0xC8, 0x01 give 0x48 + (1 << 7) = 200.
    std::string ReadString() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes reach shift 28; a sixth would shift by 35, more than the 32-bit length
            // has.
            if (shift > 28) Fail("string length too long");
            uint8_t part = ReadByte();
            length |= uint32_t{part & 0x7Fu} << shift;
            if ((part & 0x80) == 0) break;
        }
        if (length > static_cast<uint32_t>(INT32_MAX)) Fail("string length out of range");
        Need(length);
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return text;
    }

    PrimitiveType ReadPrimitiveType() {
        uint8_t code = ReadByte();
        auto type = static_cast<PrimitiveType>(code);
        // The name table doubles as the list of known types: a code without a name is refused.
        if (PrimitiveTypeName(type).empty()) Fail("unknown primitive type");
        return type;
    }

    // Integers are widened to 64 bits by signedness and floats to double, while the type field
    // keeps the original kind. That lets ByteWriter::Value write the same width again, and it is
    // why PrimitiveOf compares types and not just alternatives.
    Primitive ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean:
                return {type, ReadByte() != 0};
            case PrimitiveType::Byte:
                return {type, uint64_t{ReadByte()}};
            case PrimitiveType::SByte:
                return {type, int64_t{ReadLittleEndian<int8_t>()}};
            case PrimitiveType::Int16:
                return {type, int64_t{ReadLittleEndian<int16_t>()}};
            case PrimitiveType::UInt16:
                return {type, uint64_t{ReadLittleEndian<uint16_t>()}};
            case PrimitiveType::Int32:
                return {type, int64_t{ReadLittleEndian<int32_t>()}};
            case PrimitiveType::UInt32:
                return {type, uint64_t{ReadLittleEndian<uint32_t>()}};
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return {type, ReadLittleEndian<int64_t>()};
            case PrimitiveType::UInt64:
                return {type, ReadLittleEndian<uint64_t>()};
            case PrimitiveType::Single:
                return {type, double{ReadLittleEndian<float>()}};
            case PrimitiveType::Double:
                return {type, ReadLittleEndian<double>()};
            case PrimitiveType::Decimal:
                return {type, ReadString()};
            case PrimitiveType::Char:
                return {type, ReadUtf8Char()};
        }
        Fail("unknown primitive type");
    }

    std::string ReadUtf8Char() {
        uint8_t lead = ReadByte();
        // The first byte tells the length: 0xE2 has two more bytes after it. 0x80..0xBF cannot
        // start a character, and the 4 marks that case for the check below.
        size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (extra > 3) Fail("bad UTF-8 char");
        Need(extra);
        std::string text(1, static_cast<char>(lead));
        text.append(reinterpret_cast<const char*>(_bytes.data() + _pos), extra);
        _pos += extra;
        return text;
    }

    // The id stands before the name in the record, so it is handed back through the parameter.
    std::shared_ptr<ClassInfo> ReadClassInfo(int32_t& objectId) {
        objectId = ReadInt32();
        auto info = std::make_shared<ClassInfo>();
        info->name = ReadString();
        int32_t count = ReadLength();
        Need(static_cast<size_t>(count));  // each name takes at least its length byte
        Spend(static_cast<size_t>(count));
        info->memberNames.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) info->memberNames.push_back(ReadString());
        return info;
    }

    // Two passes, because the stream lists the kinds of all members first and their extra
    // information afterwards.
    std::vector<MemberType> ReadMemberTypes(size_t count) {
        Need(count);
        std::vector<MemberType> types(count);
        for (MemberType& type : types) {
            uint8_t code = ReadByte();
            if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown member type");
            type.binaryType = static_cast<BinaryType>(code);
        }
        for (MemberType& type : types) ReadAdditionalInfo(type);
        return types;
    }

    // Class names and library ids are read just to move past them; the kinds under default have no
    // extra bytes.
    void ReadAdditionalInfo(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitiveType = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                ReadString();
                break;
            case BinaryType::Class:
                ReadString();
                ReadInt32();
                break;
            default:
                break;
        }
    }

    // Called once an object is complete. A member that refers to its own enclosing object still
    // works, since it holds an id and not a pointer.
    void AddObject(int32_t id, Object object) {
        if (!_graph->objects.emplace(id, std::move(object)).second) Fail("object id used twice");
    }

    ReadValue ReadClassMembers(int32_t objectId, const ClassLayout& layout, int depth) {
        ClassObject object;
        object.info = layout.info;
        size_t count = layout.info->memberNames.size();
        Spend(count);
        object.values.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // A member declared primitive is stored as a bare value. Any other member, and each
            // member of a class without type information, begins with a record type byte.
            if (!layout.memberTypes.empty() && layout.memberTypes[i].binaryType == BinaryType::Primitive) {
                object.values.emplace_back(ReadPrimitive(layout.memberTypes[i].primitiveType));
                continue;
            }
            ReadValue member = ReadRecord(ReadRecordType(), depth + 1);
            // A run stands for several values, but a member has room for one.
            if (member.nullRun > 0) Fail("a null run outside an array");
            object.values.push_back(std::move(member.value));
        }
        AddObject(objectId, std::move(object));
        return {ObjectRef{objectId}};
    }

    // Either looks up a description seen earlier or reads a new one, and then reads the members by
    // it.
    ReadValue ReadClass(RecordType type, int depth) {
        int32_t objectId = 0;
        ClassLayout layout;
        if (type == RecordType::ClassWithId) {
            objectId = ReadInt32();
            auto known = _layouts.find(ReadInt32());
            if (known == _layouts.end()) Fail("class metadata not seen before");
            layout = known->second;
        } else {
            auto info = ReadClassInfo(objectId);
            bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                         type == RecordType::ClassWithMembersAndTypes;
            if (typed) layout.memberTypes = ReadMemberTypes(info->memberNames.size());
            if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
                ReadInt32();  // library id: names the assembly, which any platform may spell its own way
            }
            layout.info = std::move(info);
            // Registered before the members are read, so an object nested in them can already
            // refer to this description by id.
            if (!_layouts.emplace(objectId, layout).second) Fail("class metadata id used twice");
        }
        return ReadClassMembers(objectId, layout, depth);
    }

    void ReadElements(ArrayObject& array, size_t length, int depth) {
        // The length cannot be checked against the bytes left, since one null run may fill many
        // elements. The reservation is capped instead: a length of 1000000 with 50 bytes left
        // reserves 50.
        array.elements.reserve(std::min(length, Remaining()));
        while (array.elements.size() < length) {
            ReadValue element = ReadRecord(ReadRecordType(), depth + 1);
            // An ordinary record has nullRun 0 and fills one element. With 4 of 5 elements filled,
            // a run of 3 fails below before anything is inserted.
            size_t count = std::max<size_t>(element.nullRun, 1);
            if (count > length - array.elements.size()) Fail("null run past the array's end");
            Spend(count);
            array.elements.insert(array.elements.end(), count, element.value);
        }
    }

    void ReadPrimitiveElements(ArrayObject& array, size_t length, PrimitiveType type) {
        Need(length);  // every primitive takes at least one byte
        Spend(length);
        array.elements.reserve(length);
        for (size_t i = 0; i < length; ++i) array.elements.emplace_back(ReadPrimitive(type));
    }

    ReadValue ReadBinaryArray(int depth) {
        int32_t objectId = ReadInt32();
        uint8_t shape = ReadByte();
        if (shape > 5) Fail("unknown array shape");
        int32_t rank = ReadInt32();
        // With one dimension there is a single length and at most one lower bound, so one read of
        // each is enough.
        if (rank != 1) Fail("only single-dimension arrays are supported");
        auto length = static_cast<size_t>(ReadLength());
        if (shape >= 3) ReadInt32();  // lower bound: does not change the elements
        MemberType elementType{};
        uint8_t code = ReadByte();
        if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("unknown element type");
        elementType.binaryType = static_cast<BinaryType>(code);
        ReadAdditionalInfo(elementType);
        ArrayObject array;
        // Primitive elements follow as bare values; others, such as a dictionary's pairs, each
        // come as a record of their own.
        if (elementType.binaryType == BinaryType::Primitive) {
            ReadPrimitiveElements(array, length, elementType.primitiveType);
        } else {
            ReadElements(array, length, depth);
        }
        AddObject(objectId, std::move(array));
        return {ObjectRef{objectId}};
    }

    // The caller has already taken the type byte. Objects are stored and come back as a reference;
    // primitives, references and nulls come back as themselves.
    ReadValue ReadRecord(RecordType type, int depth) {
        if (depth > kMaxDepth) Fail("graph nested too deeply");
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, depth);
            case RecordType::BinaryObjectString: {
                int32_t objectId = ReadInt32();
                AddObject(objectId, StringObject{ReadString()});
                return {ObjectRef{objectId}};
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                int32_t objectId = ReadInt32();
                auto length = static_cast<size_t>(ReadLength());
                ArrayObject array;
                ReadPrimitiveElements(array, length, ReadPrimitiveType());
                AddObject(objectId, std::move(array));
                return {ObjectRef{objectId}};
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t objectId = ReadInt32();
                auto length = static_cast<size_t>(ReadLength());
                ArrayObject array;
                ReadElements(array, length, depth);
                AddObject(objectId, std::move(array));
                return {ObjectRef{objectId}};
            }
            case RecordType::MemberPrimitiveTyped:
                return {ReadPrimitive(ReadPrimitiveType())};
            case RecordType::MemberReference:
                // The target is not looked up here, because it may come later: a dictionary's root
                // names its comparer and pairs before either has been read.
                return {ObjectRef{ReadInt32()}};
            case RecordType::ObjectNull:
                return {NullValue{}};
            case RecordType::ObjectNullMultiple256: {
                uint8_t count = ReadByte();
                // A zero would look like an ordinary record in ReadValue and be counted as one
                // null.
                if (count == 0) Fail("empty null run");
                return {NullValue{}, count};
            }
            case RecordType::ObjectNullMultiple: {
                int32_t count = ReadLength();
                if (count == 0) Fail("empty null run");
                return {NullValue{}, static_cast<size_t>(count)};
            }
            case RecordType::BinaryLibrary:
                // The library's id and name are dropped. The record after it is read one level
                // deeper, so a long chain of library records also meets the depth limit.
                ReadInt32();
                ReadString();
                // A library record only announces the next one, in any position.
                return ReadRecord(ReadRecordType(), depth + 1);
            case RecordType::SerializedStreamHeader:
            case RecordType::MessageEnd:
                break;
        }
        // A header or end mark inside the graph arrives here; Run deals with both where they
        // belong.
        Fail("unexpected record");
    }

    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
    size_t _budget;
    std::unique_ptr<Graph> _graph;
    // Keyed by the id of the object whose record carried the description, which is the id that
    // ClassWithId records name.
    std::unordered_map<int32_t, ClassLayout> _layouts;
};

}  // namespace

// Returns either a graph or a reason. A half-built graph stays with the parser and is freed with
// it when parsing fails.
GraphResult ReadGraph(std::span<const uint8_t> bytes) {
    Parser parser(bytes);
    try {
        return {parser.Run(), {}};
    } catch (const DecodeError& error) {
        return {nullptr, error.what()};
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory"};
    }
}

}  // namespace pn::nrbf
