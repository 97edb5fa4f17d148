// What the browser's tests may see of the game. Each function answers in JSON, and changes nothing.

#include <emscripten.h>

#include "platform/host/browser/Browser.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"

namespace {

/// The answer is valid until the next one.
const char* Answer(const auto&... pieces) {
  static std::string text;
  text = Concat(pieces...);
  return text.c_str();
}

}  // namespace

/// The middle of an active widget, in fractions of the canvas from its upper left; otherwise null.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ProbeWidget(const char* path) {
  const Ref<Object> widget = Scene::Root().Find(path);
  if (!widget || !widget->IsActive()) return "null";
  const Vec2 middle = Ui::ScreenRect(*widget).Centre();
  const Vec2 screen = Screen::PointerSize();
  return Answer(R"({"x":)", middle.X / screen.X, R"(,"y":)", 1 - middle.Y / screen.Y, "}");
}

/// The frames that the game has run, which the display's refreshes outnumber on a fast one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ProbeFrames() {
  return Answer(R"({"frames":)", Clock::Current().Frame, "}");
}

/// The sprites that the picture waiting to be shown lacks, each with the file of its texture, as the bake names it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ProbeLate() {
  std::string list;
  for (const auto& [sprite, file] : LateSprites()) {
    list += Concat(list.empty() ? "" : ",", R"({"sprite":")", sprite, R"(","file":")", file, R"("})");
  }
  return Answer("[", list, "]");
}

/// `shownX` and `shownY` are where the last picture showed her.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ProbeArcher() {
  const PlayerBase& archer = *PlayerBase::Instance;
  const Vec2 shown = archer.Self().DrawnTransform().Origin;
  return Answer(R"({"speedX":)", archer.RB2D->Velocity.X, R"(,"speedY":)", archer.RB2D->Velocity.Y, R"(,"grounded":)",
                int{archer.b_Grounded}, R"(,"charge":)", archer.i_ChargeLv, R"(,"arrows":)", archer.i_ArrowStock,
                R"(,"shownX":)", shown.X, R"(,"shownY":)", shown.Y, "}");
}
