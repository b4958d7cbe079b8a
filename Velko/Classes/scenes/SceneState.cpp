/*
 * Creates and destroys the state where the Json it owns is a complete type.
 */
#include "Velko/Classes/scenes/SceneState.h"

#include "engine/io/Json.h"

namespace orrin {

SceneState::SceneState(Factory factory) : _factory(std::move(factory)), _data(std::make_unique<engine::Json>()) {}

SceneState::~SceneState() = default;

}  // namespace orrin
