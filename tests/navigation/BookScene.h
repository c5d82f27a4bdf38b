// A page-curl book built the way a scene would build it, for the book and flip tests: a
// panel whose bottom corners lie at x = +-100, y = -150 in its own frame (201 x 300), the
// two masks, the shadow and the four pages.
#pragma once

#include "navigation/BookInfinity.h"
#include "navigation/StageFlip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pn::book_test {

// Builds a working book on the given engine in its constructor, then counts the book's two outcome
// events so tests can wait on or compare them. Those callbacks hold this object's address, so it
// must not be moved or copied while the book can still raise events.
struct BookScene {
    explicit BookScene(Engine& engine) {
        GameObject& panel = engine.CreateObject("BookPanel");
        panel.Transform().Place({0, 0}, {540, 960}, {201, 300});
        auto page = [&](const char* name, Vec2 pivot) -> BookPage& {
            GameObject& object = engine.CreateObject(name, &panel);
            // Anchored at the panel's bottom middle, so the pivot picks the side: {1, 0} spans x
            // from -100 to 0, {0, 0} from 0 to 100.
            object.Transform().Place({0.5f, 0}, {0, 0}, {100, 300}, pivot);
            BookPage& p = object.AddComponent<BookPage>();
            p.Page = Ref<GameObject>(object);
            p.Image = Ref<Image>(object.AddComponent<Image>());
            return p;
        };
        auto mask = [&](const char* name) -> GameObject& {
            // No size is set here; the tests expect 250 x 500 and 100 x 360 once the book has
            // started up.
            GameObject& object = engine.CreateObject(name, &panel);
            object.AddComponent<Image>().color = Color::Clear();
            object.AddComponent<RectMask2D>();
            return object;
        };
        book = &panel.AddComponent<BookInfinity>();
        flip = &panel.AddComponent<StageFlip>();
        // These references must be in place before the first engine step, which runs the book's
        // start-up.
        book->BookPanel = Ref<GameObject>(panel);
        book->LeftNext = Ref<BookPage>(page("LeftNext", {1, 0}));
        book->RightNext = Ref<BookPage>(page("RightNext", {0, 0}));
        book->NextPageClip = Ref<GameObject>(mask("NextPageClip"));
        book->ClippingPlane = Ref<GameObject>(mask("ClippingPlane"));
        book->Left = Ref<BookPage>(page("Left", {0, 0}));
        book->Right = Ref<BookPage>(page("Right", {0, 0}));
        GameObject& shadow = engine.CreateObject("Shadow", &panel);
        shadow.AddComponent<Image>();
        shadow.SetActive(false);
        book->Shadow = Ref<GameObject>(shadow);
        book->OnFlip().Subscribe([this] { ++flips; });
        book->OnFallBack().Subscribe([this] { ++fallBacks; });
    }

    // Reads the page's own active flag, whatever its parents' state.
    bool LeftShown() const { return book->Left.Get()->GetGameObject().ActiveSelf(); }
    bool RightShown() const { return book->Right.Get()->GetGameObject().ActiveSelf(); }

    BookInfinity* book;
    StageFlip* flip;
    // Release at equal distances from both ends counts here; nearer the start, in fallBacks.
    int flips = 0;
    int fallBacks = 0;
};

}  // namespace pn::book_test
