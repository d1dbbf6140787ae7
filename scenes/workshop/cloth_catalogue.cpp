/*
 * Tints a node with the catalogue colour of a cloth tag.
 */
#include "cloth_catalogue.h"

#include "engine/node.h"

void tintWithCloth(engine::Node& sprite, int tag) {
    sprite.setColor(clothColour(tag));
}
