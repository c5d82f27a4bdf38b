// A component that journals every step it receives as "<name>.<step>", for tests of the
// engine's step order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace pn::test {

class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(&journal), _name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    // Run after the step is noted, so a test can change the scene from inside a frame.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void Note(const char* step) { _journal->push_back(_name + "." + step); }
    std::vector<std::string>* _journal;
    std::string _name;
};

}  // namespace pn::test
