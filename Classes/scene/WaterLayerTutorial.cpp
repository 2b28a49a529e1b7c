/*
 * Closes edit mode by passing the close button to the menu handler.
 */
#include "scene/WaterLayer.h"

#include "Util/MenuButton.h"

void WaterLayer::clickCloseButtonForEditMode() {
    if (_closeButton) delegateClickedMenuButton(_closeButton);
}
