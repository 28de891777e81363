#pragma once

#include <stdexcept>

#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace test {

/// Works the UI as a player does, through the real input, on any fixture that runs an engine. Points are screen pixels
/// from the lower left.
///
///     class ShellTest : public test::WithUi<test::AppTest> {};
template <class Fixture>
class WithUi : public Fixture {
protected:
    /// Loads the objects onto a canvas of 800 x 450 units and lets a frame pass.
    void LoadCanvas(const std::string& objects) {
        this->LoadObjects(R"(<object template="ui/canvas">)" + objects + "</object>");
        this->RunFrames();
    }

    /// On the active object of that name.
    template <class T>
    static T& Get(std::string_view name) {
        const engine::SceneObject* object = engine::SceneObject::Find(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on an active " + std::string(name));
        return *component;
    }

    /// Where a tap on that object lands; it throws when the object is hidden, covered or not there.
    static Vec2 PointOn(std::string_view name) {
        const engine::TapTarget target = engine::FindTapTarget(name);
        if (!target.point) throw std::runtime_error(target.error);
        return *target.point;
    }

    void Press(Vec2 point) {
        engine::SimulatedInput::Press(engine::Screen::ToWindow(point));
        this->RunFrames();
    }
    void Move(Vec2 point) {
        engine::SimulatedInput::Move(engine::Screen::ToWindow(point));
        this->RunFrames();
    }
    void Release() {
        engine::SimulatedInput::Release();
        this->RunFrames();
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
        this->RunFrames(2);
    }
    void Type(std::string_view text) {
        engine::SimulatedInput::Type(text);
        this->RunFrames();
    }
};

/// A bare engine worked as a player would.
using UiTest = WithUi<EngineTest>;

}  // namespace test
