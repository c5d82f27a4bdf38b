// Confetti simulation and drawing. Random values come from the engine's seeded
// generator, so headless runs are repeatable.
#include "platform/ui/ParticleSystem.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace pn {
namespace {
// Play throws one burst at once, and Update then adds any repeat bursts, moves every piece and
// drops those past their lifetime; DrawShape only reads the result. Stop merely clears the playing
// flag, so pieces in the air are still moved and aged. Repeatable runs depend on the order and
// number of random draws in Burst.
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
}

ParticleSystem::ParticleSystem() {
    raycastTarget = false;
    palette = {Color::FromHex(0xFF5252FF), Color::FromHex(0xFFD740FF), Color::FromHex(0x40C4FFFF),
               Color::FromHex(0x69F0AEFF), Color::FromHex(0xE040FBFF), Color::FromHex(0xFFAB40FF)};
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _sinceBurst = 0;
    Burst();
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _pieces.clear();
}

void ParticleSystem::Burst() {
    Engine& engine = GetEngine();
    const Vec2 origin = GetTransform().WorldPosition();
    for (int i = 0; i < burstCount; ++i) {
        // 90 degrees is straight up, so a spread of 50 gives angles from 40 to 140.
        const float angle = (90 + engine.RandomRange(-spreadDegrees, spreadDegrees)) * kRadiansPerDegree;
        const float speed = engine.RandomRange(speedMin, speedMax);
        Piece piece;
        piece.position = origin;
        piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        piece.angle = engine.RandomRange(0, 360);
        piece.spin = engine.RandomRange(-540, 540);
        piece.flutter = engine.RandomRange(0, 6.283f);
        piece.flutterSpeed = engine.RandomRange(6, 14);
        piece.age = 0;
        // Taking 0.001 off keeps the truncated value within the list: six colours give at most
        // 5.999, so index 5. An empty palette uses up no random draw.
        const int pick =
            palette.empty()
                ? 0
                : static_cast<int>(engine.RandomRange(0, static_cast<float>(palette.size()) - 0.001f));
        piece.color = palette.empty() ? Color::White() : palette[static_cast<size_t>(pick)];
        _pieces.push_back(piece);
    }
}

void ParticleSystem::Update() {
    const float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (_playing && repeatInterval > 0) {
        _sinceBurst += dt;
        // A long frame can owe several bursts, and the remainder carries over: at an interval of
        // 0.5, a frame of 1.2 seconds throws two and keeps 0.2.
        while (_sinceBurst >= repeatInterval) {
            _sinceBurst -= repeatInterval;
            Burst();
        }
    } else if (_playing && _pieces.empty()) {
        // Old pieces are erased at the end of Update, so playing ends one update after the last of
        // them goes.
        _playing = false;  // a single burst has played out
    }
    // The base is the share of speed kept per half second: drag 1.2 keeps 0.4, so 0.16 after a
    // full second, however the time is split into frames. The floor at 0 keeps a large drag from
    // giving a negative base.
    const float keep = std::pow(std::max(0.0f, 1 - drag * 0.5f), dt * 2);
    for (Piece& p : _pieces) {
        p.velocity.y -= gravity * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        p.flutter += p.flutterSpeed * dt;
        p.age += dt;
    }
    std::erase_if(_pieces, [&](const Piece& p) { return p.age >= lifetime; });
}

void ParticleSystem::DrawShape(Renderer& renderer, Vec2 offset, Color tint) {
    for (const Piece& p : _pieces) {
        // Full strength until the last 0.4 seconds: with a lifetime of 2.4, age 2.2 gives 0.5.
        const float fade = std::clamp((lifetime - p.age) / 0.4f, 0.0f, 1.0f);
        Color c = p.color * tint;
        c.a *= fade;
        // Paper turning over: its width swings through zero.
        const float half = pieceSize.x / 2 * std::abs(std::cos(p.flutter));
        const float halfH = pieceSize.y / 2;
        // The corners are laid out around zero, so each piece turns about its own centre.
        const Affine2 m = Affine2::Translate(p.position + offset) * Affine2::RotateDegrees(p.angle);
        renderer.FillQuad({m.Apply({-half, -halfH}), m.Apply({-half, halfH}), m.Apply({half, halfH}),
                           m.Apply({half, -halfH})},
                          c);
    }
}

}  // namespace pn
