/*
 * Forwards each call to its `ABTestingManagerImpl` and reduces the running experiment that it
 * answers to an id or a group name. An experiment has to be started before those are known.
 */
#include "Velko/Classes/services/ABTestingManager.h"

#include "Velko/Classes/services/ABTestingManagerImpl.h"
#include "engine/core/Immortal.h"

namespace orrin {

ABTestingManager* ABTestingManager::shared() {
    // Downloads in the implementation call back through a bare pointer to it, so the instance has
    // to outlast them.
    static engine::Immortal<ABTestingManager> instance;
    return instance.get();
}

ABTestingManager::ABTestingManager() : _impl(std::make_unique<ABTestingManagerImpl>()) {}

ABTestingManager::~ABTestingManager() = default;

void ABTestingManager::preloadTests(int level) {
    _impl->preloadTests(level);
}

void ABTestingManager::startExperiment(int level) {
    _impl->startExperiment(level);
}

int ABTestingManager::getVarientPuzzleId(int level) const {
    return _impl->getVarientPuzzleId(level);
}

DataRef* ABTestingManager::loadPuzzleData(int puzzleId) {
    return _impl->loadPuzzleData(puzzleId);
}

int ABTestingManager::getExperimentId(int level) const {
    const Experiment* experiment = _impl->getRunningExperiment(level);
    return experiment ? experiment->id : 0;
}

std::string ABTestingManager::getExperimentGroup(int level) const {
    const Experiment* experiment = _impl->getRunningExperiment(level);
    return experiment ? experiment->groupName : std::string();
}

}  // namespace orrin
