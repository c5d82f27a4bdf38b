// A stage picture's backdrop is cut from its SVG where its backdrop group closes, whatever it
// holds; the content check draws it alone to tell the subject from the scenery.
#include <gtest/gtest.h>

#include "drawing/content/CaptionClearance.h"

namespace pn {
namespace {

TEST(CaptionClearance, BackdropIsTheSvgUpToItsGroupsClose) {
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><defs/>)";
    struct Case {
        const char* name;
        std::string svg;
        std::optional<std::string> backdrop;
    };
    const Case cases[] = {
        {"flat", head + R"(<g id="backdrop"><rect width="1080" height="1920"/></g><circle r="5"/></svg>)",
         head + R"(<g id="backdrop"><rect width="1080" height="1920"/></g></svg>)" + "\n"},
        {"groups inside, an empty one among them",
         head +
             R"(<g id="backdrop"><g fill="#fff"><circle r="1"/><g/></g><g><rect/></g></g><g><path/></g></svg>)",
         head + R"(<g id="backdrop"><g fill="#fff"><circle r="1"/><g/></g><g><rect/></g></g></svg>)" + "\n"},
        // A <glyph> or <gradient> is no group.
        {"names that start like a group",
         head + R"(<g id="backdrop"><linearGradient id="a"/></g><ellipse/></svg>)",
         head + R"(<g id="backdrop"><linearGradient id="a"/></g></svg>)" + "\n"},
        {"no backdrop", head + R"(<g><rect/></g></svg>)", std::nullopt},
        {"a backdrop that never closes", head + R"(<g id="backdrop"><g><rect/></g></svg>)", std::nullopt},
        {"cut off inside a tag", head + R"(<g id="backdrop"><g fill="#fff")", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BackdropOnly(c.svg), c.backdrop) << c.name;
}

}  // namespace
}  // namespace pn
