// The host's own engine: a target of a name the game's libraries must leave free.
int hostEngineFramesIn(double seconds) {
    return static_cast<int>(seconds * 60.0);
}
