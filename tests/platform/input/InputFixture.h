#pragma once
// A clean engine with the input system installed, a 750 x 1334 screen and helpers to build a
// small UI or a world with a main camera (100 pixels per world unit, origin at the screen centre).

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

class InputFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedW_ = Screen::width;
        savedH_ = Screen::height;
        SetScreen(750, 1334);
        InputSystem::Reset();
        InputSystem::Install();
    }
    void TearDown() override {
        InputSystem::Reset();
        EngineFixture::TearDown();
        Screen::width = savedW_;
        Screen::height = savedH_;
    }
    static void SetScreen(int w, int h) {
        Screen::width = w;
        Screen::height = h;
    }
    // An orthographic main camera at z = -10 showing 100 screen pixels per world unit.
    Camera* MakeCamera() {
        GameObject* o = GameObject::Create("Main Camera");
        o->tag = "MainCamera";
        o->transform->localPosition = {0, 0, -10};
        Camera* c = o->AddComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = Screen::height / 200.f;
        return c;
    }
    InputScript& Script() { return InputSystem::Script(); }

  private:
    int savedW_ = 750, savedH_ = 1334;
};

// Writes every pointer callback it gets as "what@frame" into a shared list.
class PointerProbe : public Component {
  public:
    std::vector<std::string>* log = nullptr;
    bool control = false;  // claim presses on UI elements, like a button does

    bool HandlesPointer() const override { return control; }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseOver() override { Note("Over"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
    void OnPointerEnter(const PointerEventData&) override { Note("PointerEnter"); }
    void OnPointerExit(const PointerEventData&) override { Note("PointerExit"); }
    void OnPointerDown(const PointerEventData&) override { Note("PointerDown"); }
    void OnPointerUp(const PointerEventData&) override { Note("PointerUp"); }
    void OnPointerClick(const PointerEventData&) override { Note("PointerClick"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(name() + ":" + what + "@" + std::to_string(Time::frameCount));
    }
};
