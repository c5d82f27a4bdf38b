// An MS-NRBF object graph as read from bytes: every object record by its id, member values as
// primitives, nulls or references, and the parser that builds it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/nrbf/NrbfTypes.h"

namespace pn::nrbf {

struct NullValue {
    bool operator==(const NullValue&) const = default;
};
struct ObjectRef {
    int32_t id;
    bool operator==(const ObjectRef&) const = default;
};
using Value = std::variant<NullValue, Primitive, ObjectRef>;

// Shared by every object of one class: ClassWithId records reuse the metadata of an earlier one.
struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member, in the order of info->memberNames

    const Value* Member(std::string_view name) const;
};

struct ArrayObject {
    std::vector<Value> elements;
};

struct StringObject {
    std::string value;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Object> objects;
    size_t messageEnd = 0;  // offset just past the message-end record; later bytes are ignored

    const Object* Find(int32_t id) const;
    const Object* Resolve(const Value& value) const;  // the object a reference names, else null
    const Object* Root() const { return Find(rootId); }
};

struct GraphResult {
    std::unique_ptr<Graph> graph;  // null when the bytes are no well-formed graph
    std::string error;             // why, with the byte offset where reading stopped
};

// Reads from the first byte up to the message-end record. Work and memory are bounded by the
// input's length whatever the length fields claim.
GraphResult ReadGraph(std::span<const uint8_t> bytes);

}  // namespace pn::nrbf
