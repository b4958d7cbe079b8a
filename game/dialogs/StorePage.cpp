/*
 * Any status other than the exact text "offline" goes on to the market.
 */
#include "game/dialogs/StorePage.h"

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/widgets/Toast.h"
#include "platform/bridge/Velko.h"

void openStorePage() {
    if (velko::getNetworkStatus() == "offline") {
        orrin::Toast::show(orrin::L_STR("No internet!"));
    } else {
        velko::openMarket();
    }
}
