/*
 * Turns the "type" of a layout element into a widget by comparing names in turn. The whole element
 * goes to the widget's own `init`, so a new type needs just one more line here.
 */
#include "Velko/Classes/voui/Elements.h"

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/voui/HpWidget.h"
#include "Velko/Classes/voui/ProgressBar.h"
#include "Velko/Classes/voui/UnifiedButton.h"

using namespace engine;

namespace voui {

Node* makeNode(Node* /*parent*/, const Json& element) {
    const std::string type = orrin::getString(element, "type");
    if (type == "UnifiedButton") return create<UnifiedButton>(element);
    if (type == "ProgressBar") return create<ProgressBar>(element);
    if (type == "HP") return create<HpWidget>(element);
    return nullptr;
}

}  // namespace voui
