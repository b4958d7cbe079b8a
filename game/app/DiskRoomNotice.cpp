#include "game/app/DiskRoomNotice.h"

#include <cstdint>

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/voui/ConfirmDialog.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Room.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/app/LoadingLayer.h"

using namespace engine;

namespace {

/// A glance at a counter under a lock, so often enough for the player to hear of it within a moment.
constexpr float kPollSeconds = 0.25f;

struct Watcher {
    std::uint64_t changesSeen = 0;
    /// What the player was last told: that their progress cannot be saved.
    bool toldOut = false;
    WeakPtr<voui::ConfirmDialog> shown;
};

Watcher& watcher() {
    static Immortal<Watcher> one;
    return *one.get();
}

void tellOut(Watcher& self) {
    const std::string where = room::where();
    log::warn("The disk has no room left in %s: the player's progress is not saved until there is", where.c_str());
    // The texts put the folder on a line of its own.
    const std::string message = orrin::L_FMT(
        "There is no room left to save your progress in %s. Free up some space to keep saving.", where.c_str());
    self.shown = voui::ConfirmDialog::Builder(message).setTitle(orrin::L_STR("Progress not saved")).show();
}

void tellSavedAgain(Watcher& self) {
    log::info("The disk has room again: the player's progress is saved");
    // The warning has nothing left to say once the progress is safe.
    if (voui::ConfirmDialog* open = self.shown.get(); open && !open->isDismissed()) open->dismiss();
    orrin::Toast::show(orrin::L_STR("Your progress is saved again."));
}

void poll() {
    Watcher& self = watcher();
    const std::uint64_t changes = room::changes();
    if (changes == self.changesSeen) return;
    // Told on a scene, so until one runs, the change waits; so it does while a scene change covers the screen.
    if (!Director::get().getRunningScene() || LoadingLayer::getCurrent()) return;
    self.changesSeen = changes;
    const bool out = room::isOut();
    if (out == self.toldOut) return;
    self.toldOut = out;
    out ? tellOut(self) : tellSavedAgain(self);
}

}  // namespace

void DiskRoomNotice::watch() {
    Scheduler& scheduler = Scheduler::get();
    if (scheduler.isScheduled(&watcher(), "diskRoom")) return;
    scheduler.schedule([](float) { poll(); }, &watcher(), kPollSeconds, "diskRoom");
}
