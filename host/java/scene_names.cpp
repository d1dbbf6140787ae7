// Prints the game's screen classes, comma-separated, from the scene table: the stand-in host
// walks the host calls of each screen it is told of.
#include <cstdio>

#include "scenes/scene_table.h"

int main() {
    const char* separator = "";
    for (const tinselfit::SceneClass& sceneClass : tinselfit::sceneClasses()) {
        std::printf("%s%.*s", separator, static_cast<int>(sceneClass.name.size()),
                    sceneClass.name.data());
        separator = ",";
    }
    std::printf("\n");
    return 0;
}
