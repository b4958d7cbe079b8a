/*
 * Looks the coin counter up by node name at each call, so no pointer is kept here that could
 * outlive its scene.
 */
#include "Velko/Classes/voui/CoinHudProtocol.h"

#include "Velko/Classes/util/NodeUtils.h"
#include "engine/scene/Director.h"

namespace voui {

CoinHudProtocol* CoinHudProtocol::findCurrent() {
    return orrin::findChildById<CoinHudProtocol>(engine::Director::get().getRunningScene(), kNodeId);
}

}  // namespace voui
