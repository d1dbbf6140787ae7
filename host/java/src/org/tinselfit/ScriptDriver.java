package org.tinselfit;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.List;
import org.tinselfit.engine.EnginePreferences;
import org.tinselfit.engine.EngineRenderer;
import org.tinselfit.engine.EngineResources;

/**
 * Plays a script of the desktop's language (docs/scripts.md) through the library's natives, one
 * command a frame as the desktop's headless runner plays it, so that the two runs can be
 * compared: the stand-in audio class prints every command it receives as "HostAudio: COMMAND".
 * `shot` lines are passed over (nothing is drawn here).
 *
 * <p>Arguments: library path, resource folder (or a zip file of the pack, ending in ".zip", served
 * to the library by {@link EngineResources} as an app's package serves it), writable folder, script
 * file.
 */
public final class ScriptDriver {
    private static final int WIDTH = 768;
    private static final int HEIGHT = 1024;
    private static final float FRAME = (float) (1.0 / 60.0);

    private ScriptDriver() {}

    public static void main(String[] args) throws IOException {
        DriverArguments arguments =
                DriverArguments.load(args, "ScriptDriver LIBRARY RESOURCES WRITABLE SCRIPT");
        String script = arguments.own(0);
        List<String> lines = Files.readAllLines(Paths.get(script), StandardCharsets.UTF_8);
        if (arguments.resources().endsWith(".zip")) {
            EngineResources.usePack(arguments.resources());
            EngineRenderer.nativeSetFolders("", arguments.writable());
        } else {
            EngineRenderer.nativeSetFolders(arguments.resources(), arguments.writable());
        }
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        int number = 0;
        for (String line : lines) {
            ++number;
            String command = withoutComment(line).trim();
            if (!command.isEmpty() && !play(command)) {
                System.out.println(script + ":" + number + ": cannot play: " + command);
                System.exit(2);
            }
        }
        System.out.println("ScriptDriver: played " + number + " lines");
    }

    /** A `#` at the start of a line or after a blank begins a comment. */
    private static String withoutComment(String line) {
        for (int i = 0; i < line.length(); ++i) {
            if (line.charAt(i) == '#' && (i == 0 || Character.isWhitespace(line.charAt(i - 1)))) {
                return line.substring(0, i);
            }
        }
        return line;
    }

    private static boolean play(String command) {
        String[] words = command.split("\\s+");
        switch (words[0]) {
            case "wait":
                frames((int) Math.round(Double.parseDouble(words[1]) * 60.0));
                return true;
            case "tap":
                touch("down", number(words[1]), number(words[2]));
                touch("up", number(words[1]), number(words[2]));
                return true;
            case "down":
            case "move":
            case "up":
                touch(words[0], number(words[1]), number(words[2]));
                return true;
            case "drag":
                drag(number(words[1]), number(words[2]), number(words[3]), number(words[4]),
                        Integer.parseInt(words[5]));
                return true;
            case "back":
                EngineRenderer.nativeKeyBack();
                frames(1);
                return true;
            case "pause":
                EngineRenderer.nativeOnPause();
                frames(1);
                return true;
            case "resume":
                EngineRenderer.nativeOnResume();
                frames(1);
                return true;
            case "surface-lost":
                EngineRenderer.nativeInit(WIDTH, HEIGHT);
                frames(1);
                return true;
            case "host":
                return hostCall(command, words);
            case "store-bool":
                EnginePreferences.putAsHost(words[1], Boolean.parseBoolean(words[2]));
                frames(1);
                return true;
            case "shot":
                return true;
            default:
                return false;
        }
    }

    private static boolean hostCall(String command, String[] words) {
        switch (words[1]) {
            case "ScaleMyView": {
                int start = command.indexOf("ScaleMyView") + "ScaleMyView".length();
                AndroidJNI.ScaleMyView(command.substring(start).trim());
                break;
            }
            case "saveShareCallback":
                AndroidJNI.saveShareCallback();
                break;
            case "isAdColonyAdAvailable":
                AndroidJNI.isAdColonyAdAvailable();
                break;
            case "AdColonyVideoShown":
                AndroidJNI.AdColonyVideoShown();
                break;
            default:
                return false;
        }
        frames(1);
        return true;
    }

    /** Down, evenly spaced moves ending at the end, up: as the desktop's player drags. */
    private static void drag(float fromX, float fromY, float toX, float toY, int moves) {
        touch("down", fromX, fromY);
        for (int i = 1; i <= moves; ++i) {
            float t = (float) i / (float) moves;
            touch("move", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
        }
        touch("up", toX, toY);
    }

    /** One finger (id 0) at a design point, then one frame. */
    private static void touch(String phase, float designX, float designY) {
        int[] ids = {0};
        float[] xs = {designX * (float) WIDTH / 768};
        float[] ys = {(1024 - designY) * (float) HEIGHT / 1024};
        switch (phase) {
            case "down":
                EngineRenderer.nativeTouchesBegin(ids, xs, ys);
                break;
            case "move":
                EngineRenderer.nativeTouchesMove(ids, xs, ys);
                break;
            default:
                EngineRenderer.nativeTouchesEnd(ids, xs, ys);
                break;
        }
        frames(1);
    }

    private static float number(String text) {
        return (float) Double.parseDouble(text);
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineRenderer.nativeRender(FRAME);
        }
    }
}
