// Recording, comparing and replaying drawing calls.
#include "platform/render/DrawList.h"

#include "platform/render/Renderer.h"

namespace pn {

// Each Add call appends one command holding its arguments, and Replay walks the commands in
// recording order, making the matching renderer call for each. Covers link separate commands:
// AddCoverOf hands out an id of the list's own, AddUncover tells own ids from outer ones by their
// size, and Replay translates own numbers into the ids the target renderer returns. Pictures and
// stroke rasters are held by pointer, so they must still exist at each Replay. Clear resets the
// cover count together with the commands, because Replay sizes its table by that count.
void DrawList::Clear() {
    _commands.clear();
    _ownCovers = 0;
    _portable = true;
}

void DrawList::AddFill(const std::array<Vec2, 4>& world, Color color) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::Fill;
    c.quad = world;
    c.color = color;
}

void DrawList::AddPicture(const Picture& picture, const std::array<Vec2, 4>& world, Color tint) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::Picture;
    c.picture = &picture;
    // Replay draws through the pointer, while comparison uses the id: ids are never handed out
    // twice, but a freed picture's address may come back for a different picture.
    c.pictureId = picture.Id();
    c.quad = world;
    c.color = tint;
}

void DrawList::AddText(std::string_view line, const TextFace& style, const Affine2& localToWorld, Vec2 origin,
                       Color color) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::Text;
    // The characters are copied out of the view, so the caller's buffer may change or go away
    // before Replay.
    c.text = line;
    c.fontSize = style.fontSize;
    c.flag = style.bold;
    c.lineSpacing = style.lineSpacing;
    c.frame = localToWorld;
    c.origin = origin;
    c.color = color;
}

void DrawList::AddStroke(StrokeRaster& raster, std::span<const Vec2> world, float width, Color color,
                         DashPattern dashes) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::Stroke;
    c.raster = &raster;
    c.points.assign(world.begin(), world.end());
    c.width = width;
    c.color = color;
    c.dashes = dashes;
    // One stroke is enough to tie the whole list to its renderer; only Clear sets this back.
    _portable = false;
}

void DrawList::AddTriangles(std::span<const Vec2> world, Color color) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::Triangles;
    c.points.assign(world.begin(), world.end());
    c.color = color;
}

// Serves pushes and pops alike. A pop leaves the quad at its default, and neither Replay nor the
// comparison looks at it.
void DrawList::AddClip(Kind kind, const std::array<Vec2, 4>& world) {
    Command& c = _commands.emplace_back();
    c.kind = kind;
    c.quad = world;
}

int DrawList::AddCoverOf(const Picture* picture, const std::array<Vec2, 4>& world, Color tint,
                         const std::vector<Vec2>& area, bool anySize) {
    Command& c = _commands.emplace_back();
    c.kind = Kind::CoverOf;
    c.picture = picture;
    // Picture ids start at 1, so 0 marks a cover without a picture and never compares equal to one
    // that has a picture.
    c.pictureId = picture ? picture->Id() : 0;
    c.quad = world;
    c.color = tint;
    c.points = area;
    c.flag = anySize;
    // The command keeps the plain number and the caller gets it shifted: the first cover is stored
    // as 0 and returned as 268435456, the second as 1 and 268435457. AddUncover subtracts the same
    // base, so both commands name the same slot in Replay.
    c.id = _ownCovers++;
    return kFirstOwnCover + c.id;
}

void DrawList::Replay(Renderer& renderer, bool outer) const {
    // One slot for each own cover, holding the id this renderer gave it. The table is local to the
    // call, so the same list can be replayed several times, or onto several renderers, without
    // mixing up their ids.
    std::vector<int> covers(static_cast<size_t>(_ownCovers), -1);
    for (const Command& c : _commands) {
        switch (c.kind) {
            case Kind::Fill:
                renderer.FillQuad(c.quad, c.color);
                break;
            case Kind::Picture:
                renderer.DrawPicture(*c.picture, c.quad, c.color);
                break;
            case Kind::Text:
                renderer.DrawTextLine(c.text, {c.fontSize, c.flag, c.lineSpacing}, c.frame, c.origin,
                                      c.color);
                break;
            case Kind::Stroke:
                renderer.DrawStroke(*c.raster, c.points, c.width, c.color, c.dashes);
                break;
            case Kind::Triangles:
                renderer.FillTriangles(c.points, c.color);
                break;
            case Kind::PushClip:
                renderer.PushClip(c.quad);
                break;
            case Kind::PopClip:
                renderer.PopClip();
                break;
            case Kind::PushTurnedClip:
                renderer.PushTurnedClip(c.quad);
                break;
            case Kind::PopTurnedClip:
                renderer.PopTurnedClip();
                break;
            case Kind::CoverOf:
                covers[static_cast<size_t>(c.id)] =
                    renderer.AddCoverOf(c.picture, c.quad, c.color, c.points, c.flag);
                break;
            case Kind::Uncover:
                // A negative id means there is no cover to take away: the slot was not filled yet,
                // or the renderer's AddCoverOf returned a negative number.
                if (const int id = covers[static_cast<size_t>(c.id)]; id >= 0) renderer.RemoveCover(id);
                break;
            case Kind::OuterUncover:
                // Here the id is the recording renderer's own, used without translation; on
                // another renderer the same number could belong to an unrelated cover.
                if (outer) renderer.RemoveCover(c.id);
                break;
        }
    }
}

void DrawList::RemoveOuterCovers(Renderer& renderer) const {
    // Own covers are left out, since their commands hold list numbers that mean nothing to the
    // renderer outside Replay.
    for (const Command& c : _commands)
        if (c.kind == Kind::OuterUncover) renderer.RemoveCover(c.id);
}

bool DrawList::Command::operator==(const Command& o) const {
    if (kind != o.kind) return false;
    // Only what each kind draws with is compared; the rest stays at its default.
    const auto sameFrame = [&] {
        // The numbers are compared exactly, with no tolerance, so even a tiny movement of the text
        // makes the lists differ.
        return frame.a == o.frame.a && frame.b == o.frame.b && frame.c == o.frame.c && frame.d == o.frame.d &&
               frame.tx == o.frame.tx && frame.ty == o.frame.ty;
    };
    switch (kind) {
        case Kind::Fill:
            return quad == o.quad && color == o.color;
        case Kind::Picture:
            return pictureId == o.pictureId && quad == o.quad && color == o.color;
        case Kind::Text:
            return text == o.text && fontSize == o.fontSize && flag == o.flag &&
                   lineSpacing == o.lineSpacing && sameFrame() && origin == o.origin && color == o.color;
        case Kind::Stroke:
            // A raster may hold other pixels than its path says; a list with one is never equal.
            return false;
        case Kind::Triangles:
            return points == o.points && color == o.color;
        case Kind::PushClip:
        case Kind::PushTurnedClip:
            return quad == o.quad;
        case Kind::PopClip:
        case Kind::PopTurnedClip:
        case Kind::OuterUncover:
            // The ids may differ, but the command still takes its place in the list: one removal
            // more or less, or at another position, makes two lists unequal.
            return true;
        case Kind::CoverOf:
            return pictureId == o.pictureId && quad == o.quad && color == o.color && points == o.points &&
                   flag == o.flag && id == o.id;
        case Kind::Uncover:
            return id == o.id;
    }
    // Reached only with a value outside the named kinds, as each case above returns.
    return false;
}

bool DrawList::operator==(const DrawList& other) const {
    return _commands == other._commands;
}

}  // namespace pn
