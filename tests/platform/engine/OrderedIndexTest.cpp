// The engine's ordered index against a std::map doing the same random mix of additions
// in and out of order, removals of present and absent keys, and reads in between.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/engine/OrderedIndex.h"

namespace pn {
namespace {

TEST(OrderedIndexTest, AgreesWithAnOrderedMapThroughRandomChanges) {
    std::vector<int> values(500);
    OrderedIndex<int, int> index;
    std::map<int, int*> model;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> key(0, 499), action(0, 9);
    // Mostly rising additions, as creation order gives, with late ones and removals mixed in.
    int rising = 0;
    for (int step = 0; step < 20000; ++step) {
        const int a = action(random);
        int k = a < 4 ? (rising++ % 500) : key(random);
        if (a < 7) {
            if (model.emplace(k, &values[k]).second) index.Insert(k, &values[k]);
        } else if (a < 9) {
            model.erase(k);
            index.Erase(k);
        } else {
            std::vector<int*> expected;
            for (const auto& [mk, value] : model) expected.push_back(value);
            ASSERT_EQ(index.Values(), expected) << "at step " << step;
        }
        ASSERT_EQ(index.Size(), model.size());
    }
    EXPECT_EQ(index.FindFirst([&](const int& v) { return &v >= &values[250]; }),
              model.lower_bound(250) == model.end() ? nullptr : model.lower_bound(250)->second);
}

}  // namespace
}  // namespace pn
