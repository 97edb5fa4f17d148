#pragma once

/// How a value travels to a key. `Step` holds the old value until the key's time; `OutBack` overshoots and settles,
/// and `InBack` draws back first.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, Step };

/// The share of the way covered at a share of the time.
constexpr float Eased(Ease ease, float time) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::In:
      return time * time * time;
    case Ease::Out:
      return 1 - Eased(Ease::In, 1 - time);
    case Ease::InOut:
      return time * time * (3 - 2 * time);
    case Ease::InBack:
      return time * time * ((kOvershoot + 1) * time - kOvershoot);
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, 1 - time);
    case Ease::Step:
      break;
  }
  return 0;
}
