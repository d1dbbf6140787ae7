package org.tinselfit.engine;

import java.util.ArrayList;
import java.util.List;

/**
 * The host's audio: effects by file name (relative to the resource folder) with handles, looping
 * music, two volumes from 0 (silent) to 1 (loudest). The stand-in plays nothing: it keeps each
 * command in the desktop's words ("playEffect(NAME)", "musicVolume(V)", ...) and prints it as
 * "HostAudio: COMMAND".
 */
public final class EngineAudio {
    private static final List<String> commands = new ArrayList<>();
    private static int lastHandle = 0;

    private EngineAudio() {}

    /** Starts an effect; returns its handle, counting up from 1, or 0 when it cannot play. */
    public static int playEffect(String fileName, boolean loop) {
        record("playEffect(" + fileName + ")");
        return ++lastHandle;
    }

    public static void stopEffect(int handle) {
        record("stopEffect(" + handle + ")");
    }

    public static void stopAllEffects() {
        record("stopAllEffects()");
    }

    /** Replaces the music that plays; false when it cannot play. */
    public static boolean playMusic(String fileName, boolean loop) {
        record("playMusic(" + fileName + (loop ? ", loop)" : ", once)"));
        return true;
    }

    public static void setMusicVolume(float volume) {
        record("musicVolume(" + volumeText(volume) + ")");
    }

    public static void setEffectsVolume(float volume) {
        record("effectsVolume(" + volumeText(volume) + ")");
    }

    /** The commands since the last take, oldest first. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(commands);
        commands.clear();
        return taken;
    }

    private static synchronized void record(String command) {
        commands.add(command);
        System.out.println("HostAudio: " + command);
    }

    /** As C's %g prints the volumes the game sets: whole numbers without a point. */
    private static String volumeText(float volume) {
        return volume == Math.rint(volume) ? Integer.toString((int) volume) : Float.toString(volume);
    }
}
