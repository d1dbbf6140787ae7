package org.tinselfit;

import java.util.Arrays;
import java.util.List;
import org.tinselfit.engine.EnginePreferences;
import org.tinselfit.engine.EngineRenderer;

/**
 * Drives the library with host preferences that fail for a while and recover: at launch, when
 * the view is scaled, and when only their flush fails. Checks what reaches the preferences'
 * memory and, through a flush, their file.
 *
 * <p>Arguments: library path, resource folder, writable folder.
 */
public final class PreferencesDriver {
    private static final int WIDTH = 768;
    private static final int HEIGHT = 1024;
    private static final float FRAME = 1.0f / 60.0f;

    private PreferencesDriver() {}

    public static void main(String[] args) {
        DriverArguments arguments =
                DriverArguments.load(args, "PreferencesDriver LIBRARY RESOURCES WRITABLE");

        // What an earlier run left in the host's file.
        EnginePreferences.putAsHost("Scale_Ratio", 0.5f);
        EnginePreferences.putAsHost("Ad_Gravity_Bottom", true);
        System.out.println("(the next exceptions are thrown by the stand-in host on purpose)");
        EnginePreferences.failSets(true);
        EnginePreferences.failFlushes(true);
        EngineRenderer.nativeSetFolders(arguments.resources(), arguments.writable());
        EngineRenderer.nativeInit(WIDTH, HEIGHT);
        frames(3);
        expectChanges("a launch while the preferences fail");
        expectInFile("a launch while the preferences fail", "Scale_Ratio", 0.5f);
        expectInFile("a launch while the preferences fail", "Ad_Gravity_Bottom", true);

        EnginePreferences.failSets(false);
        EnginePreferences.failFlushes(false);
        frames(1);
        expectChanges("the preferences recovering after the launch",
                "setBool(Ad_Gravity_Bottom,false)", "setFloat(Scale_Ratio,1.0)", "flush()");
        expectInFile("the preferences recovering after the launch", "Scale_Ratio", 1.0f);
        expectInFile("the preferences recovering after the launch", "Ad_Gravity_Bottom", false);
        frames(3);
        expectChanges("frames after the recovery");

        System.out.println("(the next exceptions are thrown by the stand-in host on purpose)");
        EnginePreferences.failSets(true);
        EnginePreferences.failFlushes(true);
        AndroidJNI.ScaleMyView("80");
        frames(2);
        expectChanges("ScaleMyView(80) while the preferences fail");
        EnginePreferences.failSets(false);
        EnginePreferences.failFlushes(false);
        frames(1);
        expectChanges("the preferences recovering after ScaleMyView(80)",
                "setFloat(Scale_Ratio,0.8)", "flush()");
        expectInFile("the preferences recovering after ScaleMyView(80)", "Scale_Ratio", 0.8f);

        System.out.println("(the next exception is thrown by the stand-in host on purpose)");
        EnginePreferences.failFlushes(true);
        AndroidJNI.ScaleMyView("90");
        frames(1);
        expectChanges("ScaleMyView(90) while the flush fails", "setFloat(Scale_Ratio,0.9)");
        expectInFile("ScaleMyView(90) while the flush fails", "Scale_Ratio", 0.8f);
        EnginePreferences.failFlushes(false);
        frames(1);
        expectChanges("the flush recovering", "flush()");
        expectInFile("the flush recovering", "Scale_Ratio", 0.9f);
        frames(3);
        expectChanges("frames after the flush recovered");

        Checks.end("JVM preferences");
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineRenderer.nativeRender(FRAME);
        }
    }

    private static void expectChanges(String after, String... wanted) {
        List<String> made = EnginePreferences.take();
        List<String> expected = Arrays.asList(wanted);
        if (!made.equals(expected)) {
            Checks.fail("after " + after + ": preferences " + made + ", wanted "
                    + expected);
        } else {
            Checks.pass("after " + after + ": preferences " + made);
        }
    }

    private static void expectInFile(String after, String key, Object value) {
        Object inFile = EnginePreferences.peekFile(key);
        if (!value.equals(inFile)) {
            Checks.fail("after " + after + ": the file holds " + key + " = " + inFile
                    + ", wanted " + value);
        } else {
            Checks.pass("after " + after + ": the file holds " + key + " = " + inFile);
        }
    }
}
