// Reads the recorded .NET formatter outputs under tests/data/nrbf: one case a line with its
// expected entries, the whole-buffer Base64 text and the exact Base64 text.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace pn::testing {

// Turns each tab-separated line into a RecordedCase whose entries stay text, because maps and
// lists share the format; the test then picks ExpectedMapEntries or ExpectedListItems to parse
// them. Both keep the recorded order.
struct RecordedCase {
    std::string name;
    std::vector<std::string> entries;  // "key:1" / "key:0" for maps, "n" for lists
    std::string wholeBuffer;
    std::string exact;
};

// Empty pieces in the middle are kept, but a trailing separator adds none: "1,2," gives two parts.
inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

inline std::vector<RecordedCase> LoadRecordedCases(const std::string& fileName) {
    // A file that cannot be opened gives an empty result and no error, so callers have to check
    // the count themselves.
    std::ifstream in(std::string(PN_TEST_DATA_DIR) + "/nrbf/" + fileName);
    std::vector<RecordedCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        std::string field;
        while (std::getline(row, field, '\t')) fields.push_back(field);
        // Lines without exactly four fields are skipped silently.
        if (fields.size() != 4) continue;
        cases.push_back({fields[0], SplitAt(fields[1], ','), fields[2], fields[3]});
    }
    return cases;
}

inline std::vector<std::pair<int32_t, bool>> ExpectedMapEntries(const RecordedCase& recorded) {
    std::vector<std::pair<int32_t, bool>> entries;
    for (const std::string& entry : recorded.entries) {
        // For "-5:1" the colon is at index 2, which gives -5 and true. Anything but "1" after the
        // colon reads as false, and a key that is not a number makes stoi throw.
        size_t colon = entry.rfind(':');
        entries.emplace_back(std::stoi(entry.substr(0, colon)), entry.substr(colon + 1) == "1");
    }
    return entries;
}

inline std::vector<int32_t> ExpectedListItems(const RecordedCase& recorded) {
    std::vector<int32_t> items;
    for (const std::string& entry : recorded.entries) items.push_back(std::stoi(entry));
    return items;
}

}  // namespace pn::testing
