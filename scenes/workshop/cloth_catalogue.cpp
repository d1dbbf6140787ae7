/*
 * Gives a node the catalogue colour of a cloth tag.
 */
#include "workshop/cloth_catalogue.h"

#include "engine/node.h"

namespace tinselfit {

void tintWithCloth(engine::Node& sprite, int tag) {
    sprite.setColor(clothColour(tag));
}

}  // namespace tinselfit
