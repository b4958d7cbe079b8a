#include "engine/scene/PictureGate.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {

PictureGate& PictureGate::get() {
    static Immortal<PictureGate> instance;
    return *instance;
}

void PictureGate::admit(Node& node) {
    if (!isDecodingAhead() || node.isHeld() || arePicturesReady(node, Reach::kAnyMoment)) return;
    decodeAhead(node, Reach::kAnyMoment);
    node.setHeld(true);
    _waiting.push_back({&node});
}

void PictureGate::tick(float seconds) {
    // Each is looked at as the frame after its last upload begins, and so is drawn in the frame that follows.
    std::erase_if(_waiting, [seconds](Waiting& waiting) {
        Node* node = waiting.node;
        if (!node) return true;
        waiting.seconds += seconds;
        const bool late = waiting.seconds >= kMostSeconds;
        if (node->isRunning() && !late && !arePicturesReady(*node, Reach::kAnyMoment)) return false;
        if (late) {
            log::info("A screen is shown after %.1f s without all of its pictures", double(waiting.seconds));
        } else {
            log::debug("A screen waited %.3f s for its pictures", double(waiting.seconds));
        }
        node->setHeld(false);
        return true;
    });
}

}  // namespace engine
