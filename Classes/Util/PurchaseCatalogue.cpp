/*
 * Keeps one file-wide pointer, null at launch, which a later install simply replaces.
 */
#include "Util/PurchaseCatalogue.h"

namespace {
const PurchaseCatalogue* s_installed = nullptr;
}

void PurchaseCatalogue::install(const PurchaseCatalogue* catalogue) { s_installed = catalogue; }

const PurchaseCatalogue* PurchaseCatalogue::installed() { return s_installed; }
