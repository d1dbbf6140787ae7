package org.tinselfit;

import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.tinselfit.engine.EngineAudio;
import org.tinselfit.engine.EnginePreferences;
import org.tinselfit.engine.EngineRenderer;

/**
 * Drives the library as the Android host would: loads it, reports the folders, calls nativeInit
 * and frames on one thread, sends touches (cancels and reused ids among them), the back key,
 * pause and resume and the AndroidJNI callbacks (some from another thread, floods among them),
 * and checks what reaches the host's classes: the host calls each screen makes at set-up, the
 * message boxes, the audio commands and the preferences written.
 *
 * <p>Arguments: library path, resource folder, writable folder, then the tracking identifier and
 * the screen classes that exist, comma-separated; or, on a class path that holds none of the
 * classes the library calls, "--without-host-classes" for a short play that checks nothing itself.
 */
public final class HostDriver {
    private static final int WIDTH = 768;
    private static final int HEIGHT = 1024;
    private static final float FRAME = 1.0f / 60.0f;

    private static final int BACK_KEY_FLOOD = 5000;
    private static final int TOUCH_FLOOD = 3000;

    private HostDriver() {}

    public static void main(String[] args) throws InterruptedException {
        DriverArguments arguments = DriverArguments.load(args, "HostDriver LIBRARY RESOURCES"
                + " WRITABLE (TRACKING_ID SCENES | --without-host-classes)");
        if (arguments.has("--without-host-classes")) {
            playWithoutHostClasses(arguments.resources(), arguments.writable());
            return;
        }
        String trackingId = arguments.own(0);
        Set<String> scenes = new HashSet<>(Arrays.asList(arguments.own(1).split(",")));

        // What an earlier run left in the host's preferences.
        EnginePreferences.putAsHost("Scale_Ratio", 0.5f);
        EnginePreferences.putAsHost("Ad_Gravity_Bottom", true);
        EngineRenderer.nativeSetFolders(arguments.resources(), arguments.writable());
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        expect("launch", "AnalyticsBridge.setTrackerWithTrackingId(" + trackingId + ")",
                "Tinselfit.hideMore()");
        expectPreferences("launch", "setFloat(Scale_Ratio,1.0)", "flush()",
                "setBool(Ad_Gravity_Bottom,false)", "flush()");
        expectKept("launch", "Scale_Ratio", 1.0f);
        expectKept("launch", "Ad_Gravity_Bottom", false);
        // Too late: the game keeps the folders it was launched with.
        EngineRenderer.nativeSetFolders("/nonexistent", "/nonexistent");
        frames(10);

        if (scenes.contains("HelloWorld")) {
            tap(398, 177);
            frames(2);
            expectMainMenu("splash play button");
        } else {
            tap(700, 1000);
            frames(2);
            expect("tap beside the splash play button");
        }
        EngineRenderer.nativeKeyBack();
        expect("back key on a front screen", "Tinselfit.getInstance()");
        System.out.println("(the next exception is thrown by the stand-in host on purpose)");
        HostCalls.failNextCall();
        EngineRenderer.nativeKeyBack();
        frames(1);
        EngineRenderer.nativeKeyBack();
        expect("a host method that throws", "Tinselfit.getInstance()", "Tinselfit.getInstance()");

        if (scenes.contains("HelloWorld") && scenes.contains("Tailorview")) {
            tap(128, 425);
            expect("main menu play button", "AnalyticsBridge.sendScreen(Tinselfit_Tailorview)",
                    "Tinselfit.mainScreenFalse()", "Tinselfit.hideMore()");
            frames(70);
            EngineRenderer.nativeKeyBack();
            frames(2);
            expectMainMenu("back key in the cloth selection");
        }

        EngineAudio.take();
        EngineRenderer.nativeOnPause();
        frames(3);
        expectAudio("pause", "musicVolume(0)", "effectsVolume(0)");
        EngineRenderer.nativeOnResume();
        frames(3);
        expectAudio("resume with the sound on", "musicVolume(1)", "effectsVolume(1)");
        expect("pause and resume");

        if (scenes.contains("HelloWorld")) {
            soundSwitch();
        }

        Thread other = new Thread(() -> {
            AndroidJNI.ScaleMyView("90");
            AndroidJNI.saveShareCallback();
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.AdColonyVideoShown();
            AndroidJNI.ScaleMyView(null);
            EngineRenderer.nativeTouchesBegin(new int[] {1, 2}, new float[] {10}, null);
        }, "host-ui");
        other.start();
        other.join();
        frames(40);
        expect("callbacks from another thread",
                "EngineActivity.showMessageBox(AdColony ad Available,AdColony ad Available)",
                "EngineActivity.showMessageBox(AdColony Video Compelte,AdColony Video Compelte)");
        expectPreferences("callbacks from another thread", "setFloat(Scale_Ratio,0.9)", "flush()",
                "setBool(isAdColonyAdAvailable,true)", "flush()",
                "setBool(isAdColonyAdAvailable,false)", "flush()");

        // The host says where its bar is in its own preferences; the next scaling reads it there.
        EnginePreferences.putAsHost("Ad_Gravity_Bottom", true);
        AndroidJNI.ScaleMyView("80");
        frames(40);
        expectPreferences("ScaleMyView(80) with the bar at the bottom", "setFloat(Scale_Ratio,0.8)",
                "flush()");

        // A set the host's preferences refuse is kept by the library and handed over at the flush.
        System.out.println("(the next exception is thrown by the stand-in host on purpose)");
        EnginePreferences.failNextSet();
        AndroidJNI.ScaleMyView("70");
        frames(40);
        expectPreferences("ScaleMyView(70) with a failing set", "setFloat(Scale_Ratio,0.7)",
                "flush()");
        AndroidJNI.ScaleMyView("80");
        frames(40);
        expectPreferences("ScaleMyView(80) again", "setFloat(Scale_Ratio,0.8)", "flush()");

        for (String text : new String[] {"150", "100000000000", "-5", "", "abc"}) {
            AndroidJNI.ScaleMyView(text);
            frames(40);
            expectPreferences("ScaleMyView(\"" + text + "\")");
            expectKept("ScaleMyView(\"" + text + "\")", "Scale_Ratio", 0.8f);
        }

        floodFromAnotherThread();

        EngineRenderer.nativeTouchesBegin(new int[] {3, 4}, new float[] {5}, new float[] {6, 7});
        EngineRenderer.nativeTouchesEnd(new int[0], new float[0], new float[0]);
        frames(2);

        if (scenes.contains("HelloWorld")) {
            cancelledTouches();
        }

        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        frames(5);
        expect("second nativeInit");

        Checks.end("JVM host");
    }

    /**
     * The splash screen, the main menu, the cloth selection and back, the back key, pause and
     * resume, and a second surface, through the renderer's natives alone: every call the library
     * makes finds no class. run_jvm_host_without_classes.cmake reads the log.
     */
    private static void playWithoutHostClasses(String resources, String writable) {
        EngineRenderer.nativeSetFolders(resources, writable);
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        frames(10);
        tap(398, 177);
        frames(2);
        tap(128, 425);
        frames(70);
        EngineRenderer.nativeKeyBack();
        frames(2);
        EngineRenderer.nativeKeyBack();
        EngineRenderer.nativeOnPause();
        frames(3);
        EngineRenderer.nativeOnResume();
        frames(3);
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        frames(5);
        System.out.println("JVM host without its classes: played to the end");
    }

    /**
     * 5,000 back keys and 3,000 fingers down and up from the UI thread between two frames, on the
     * main menu: every one is delivered at the next frame (run_jvm_host.cmake counts the 6,000
     * touch log lines at design (700, 24)).
     */
    private static void floodFromAnotherThread() throws InterruptedException {
        Thread ui = new Thread(() -> {
            for (int i = 0; i < BACK_KEY_FLOOD; ++i) {
                EngineRenderer.nativeKeyBack();
            }
            for (int i = 0; i < TOUCH_FLOOD; ++i) {
                int[] ids = {i % 10};
                float[] xs = {700};
                float[] ys = {1000};
                EngineRenderer.nativeTouchesBegin(ids, xs, ys);
                EngineRenderer.nativeTouchesEnd(ids, xs, ys);
            }
        }, "host-ui");
        ui.start();
        ui.join();
        long start = System.nanoTime();
        frames(1);
        long micros = (System.nanoTime() - start) / 1000;
        List<String> made = HostCalls.take();
        long backKeys = made.stream().filter("Tinselfit.getInstance()"::equals).count();
        if (backKeys != BACK_KEY_FLOOD || made.size() != BACK_KEY_FLOOD) {
            Checks.fail("after the flood: " + backKeys + " of " + BACK_KEY_FLOOD
                    + " back keys reached the host, " + made.size() + " calls in all");
        } else {
            Checks.pass("after the flood: " + backKeys + " back keys and " + TOUCH_FLOOD
                    + " touches in one frame of " + micros + " us");
        }
    }

    /** The settings panel's buttons on the main menu, in design points. */
    private static final float[] SETTINGS = {60, 870};
    private static final float[] SOUND = {175, 870};
    private static final String PANEL_SOUND = "playEffect(other button.mp3)";

    /** Sound off: both volumes 0, and they stay 0 through a pause and resume; on again: 1. */
    private static void soundSwitch() {
        tap(SETTINGS[0], SETTINGS[1]);
        frames(90);
        EngineAudio.take();
        tap(SOUND[0], SOUND[1]);
        frames(2);
        expectSoundsAndVolumes("the sound switch off", PANEL_SOUND, "musicVolume(0)", "effectsVolume(0)");
        EngineRenderer.nativeOnPause();
        frames(2);
        EngineRenderer.nativeOnResume();
        frames(2);
        expectAudio("pause and resume with the sound off", "musicVolume(0)", "effectsVolume(0)");
        tap(SOUND[0], SOUND[1]);
        frames(2);
        expectSoundsAndVolumes("the sound switch on", PANEL_SOUND, "musicVolume(1)", "effectsVolume(1)");
        tap(SETTINGS[0], SETTINGS[1]);
        frames(90);
        EngineAudio.take();
        expect("the sound switch");
    }

    /**
     * A press on the settings button that the system cancels runs nothing and the button works on
     * the next tap; so does a press whose finger id comes down again elsewhere before its end.
     */
    private static void cancelledTouches() {
        frames(90);
        EngineAudio.take();
        int[] ids = {0};
        float[] xs = {SETTINGS[0]};
        float[] ys = {HEIGHT - SETTINGS[1]};
        EngineRenderer.nativeTouchesBegin(ids, xs, ys);
        EngineRenderer.nativeTouchesCancel(ids, xs, ys);
        frames(90);
        expectSoundsAndVolumes("a cancelled press on the settings button");
        tap(SETTINGS[0], SETTINGS[1]);
        frames(90);
        expectSoundsAndVolumes("a tap after the cancelled press", PANEL_SOUND);

        EngineRenderer.nativeTouchesBegin(ids, xs, ys);
        EngineRenderer.nativeTouchesBegin(ids, new float[] {300}, new float[] {HEIGHT - 300});
        EngineRenderer.nativeTouchesEnd(ids, new float[] {300}, new float[] {HEIGHT - 300});
        frames(90);
        expectSoundsAndVolumes("a finger id reused while the settings button was held");
        tap(SETTINGS[0], SETTINGS[1]);
        frames(90);
        tap(SETTINGS[0], SETTINGS[1]);
        frames(90);
        expectSoundsAndVolumes("two taps after the reused id", PANEL_SOUND, PANEL_SOUND);
        expect("cancelled touches");
    }

    private static void expectMainMenu(String after) {
        expect(after, "AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)",
                "Tinselfit.mainScreenTrue()", "Tinselfit.showMore()");
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineRenderer.nativeRender(FRAME);
        }
    }

    /** A finger down and up at a design point; the surface is the design size. */
    private static void tap(float designX, float designY) {
        int[] ids = {0};
        float[] xs = {designX};
        float[] ys = {HEIGHT - designY};
        EngineRenderer.nativeTouchesBegin(ids, xs, ys);
        EngineRenderer.nativeTouchesEnd(ids, xs, ys);
    }

    private static void expect(String after, String... calls) {
        compare(after, "host calls", HostCalls.take(), calls);
    }

    private static void expectAudio(String after, String... commands) {
        compare(after, "audio", EngineAudio.take(), commands);
    }

    /** The audio commands but the stops of earlier effects, whose handles vary. */
    private static void expectSoundsAndVolumes(String after, String... commands) {
        List<String> made = EngineAudio.take();
        made.removeIf(command -> command.startsWith("stopEffect("));
        compare(after, "audio", made, commands);
    }

    private static void expectPreferences(String after, String... changes) {
        compare(after, "preferences", EnginePreferences.take(), changes);
    }

    private static void expectKept(String after, String key, Object value) {
        Object kept = EnginePreferences.peek(key);
        if (!value.equals(kept)) {
            Checks.fail("after " + after + ": " + key + " is " + kept + ", wanted "
                    + value);
        }
    }

    private static void compare(String after, String what, List<String> made, String... wanted) {
        List<String> expected = Arrays.asList(wanted);
        if (!made.equals(expected)) {
            Checks.fail("after " + after + ": " + what + " " + made + ", wanted "
                    + expected);
        } else {
            Checks.pass("after " + after + ": " + what + " " + made);
        }
    }
}
