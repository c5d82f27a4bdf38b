// A confetti burst: Play throws a burst of paper pieces from the object's position,
// which fly out, tumble, fall under gravity and fade at the end of their life. Stop ends
// the emission (pieces in the air carry on); Clear removes every piece at once.
#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

namespace pn {

class ParticleSystem : public Copyable<ParticleSystem, Graphic> {
public:
    ParticleSystem();

    int burstCount = 90;
    float speedMin = 700;  // world units per second
    float speedMax = 1500;
    float spreadDegrees = 50;  // either side of straight up
    float gravity = 1600;
    float drag = 1.2f;  // fraction of speed lost per second
    float lifetime = 2.4f;
    Vec2 pieceSize{22, 34};
    std::vector<Color> palette;
    bool playOnAwake = false;
    // Extra bursts while playing, one every this many seconds; 0 for a single burst.
    float repeatInterval = 0;

    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }
    // Playing, or pieces still in the air.
    bool IsAlive() const { return _playing || !_pieces.empty(); }
    int ParticleCount() const { return static_cast<int>(_pieces.size()); }

protected:
    void Awake() override;
    void Update() override;
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;

private:
    struct Piece {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float flutter;
        float flutterSpeed;
        float age;
        Color color;
    };
    void Burst();
    std::vector<Piece> _pieces;
    bool _playing = false;
    float _sinceBurst = 0;
};

}  // namespace pn
