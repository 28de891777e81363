#pragma once

#include <stdexcept>

#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace test {

/// Works the UI as a player does, through the real input. Points are screen pixels from the lower left.
class UiTest : public EngineTest {
protected:
    /// Loads the objects onto a canvas of 800 x 450 units and lets a frame pass.
    void LoadCanvas(const std::string& objects) {
        LoadObjects(R"(<object template="ui/canvas">)" + objects + "</object>");
        RunFrames();
    }

    /// On the active object of that name.
    template <class T>
    static T& Get(std::string_view name) {
        const engine::SceneObject* object = engine::SceneObject::Find(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on an active " + std::string(name));
        return *component;
    }

    static Vec2 PointOn(std::string_view name) {
        const engine::TapTarget target = engine::FindTapTarget(name);
        if (!target.point) throw std::runtime_error(target.error);
        return *target.point;
    }

    void Press(Vec2 point) {
        engine::SimulatedInput::Press(engine::Screen::ToWindow(point));
        RunFrames();
    }
    void Move(Vec2 point) {
        engine::SimulatedInput::Move(engine::Screen::ToWindow(point));
        RunFrames();
    }
    void Release() {
        engine::SimulatedInput::Release();
        RunFrames();
    }
    void Tap(std::string_view name) {
        Press(PointOn(name));
        Release();
    }
    void Drag(Vec2 from, Vec2 to) {
        constexpr int Steps = 10;
        Press(from);
        for (int step = 1; step <= Steps; ++step) Move(engine::Lerp(from, to, static_cast<float>(step) / Steps));
        Release();
    }
    void HitKey(std::string_view name) {
        engine::SimulatedInput::KeyDown(name);
        engine::SimulatedInput::KeyUp(name);
        RunFrames(2);
    }
    void Type(std::string_view text) {
        engine::SimulatedInput::Type(text);
        RunFrames();
    }
};

}  // namespace test
