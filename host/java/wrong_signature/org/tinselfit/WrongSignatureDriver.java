package org.tinselfit;

import java.util.Arrays;
import java.util.List;
import org.tinselfit.engine.EngineAudio;
import org.tinselfit.engine.EngineRenderer;

/**
 * A host whose nativeKeyBack takes an int: that native alone stays unregistered (the library
 * logs it), calling it throws UnsatisfiedLinkError, and every other native works.
 *
 * <p>Arguments: library path, resource folder, writable folder, tracking identifier.
 */
public final class WrongSignatureDriver {
    private WrongSignatureDriver() {}

    public static void main(String[] args) {
        DriverArguments arguments = DriverArguments.load(
                args, "WrongSignatureDriver LIBRARY RESOURCES WRITABLE TRACKING_ID");
        String trackingId = arguments.own(0);
        EngineRenderer.nativeSetFolders(arguments.resources(), arguments.writable());
        EngineRenderer.nativeInit(768, 1024);
        frames(10);
        // The splash screen's play button opens the main menu.
        int[] ids = {0};
        float[] xs = {398};
        float[] ys = {1024 - 177};
        EngineRenderer.nativeTouchesBegin(ids, xs, ys);
        EngineRenderer.nativeTouchesEnd(ids, xs, ys);
        frames(2);
        List<String> wanted = Arrays.asList("AnalyticsBridge.setTrackerWithTrackingId(" + trackingId
                + ")", "Tinselfit.hideMore()", "AnalyticsBridge.sendScreen(Tinselfit_HelloWorld)",
                "Tinselfit.mainScreenTrue()", "Tinselfit.showMore()");
        List<String> made = HostCalls.take();
        boolean unregistered = false;
        try {
            EngineRenderer.nativeKeyBack(1);
        } catch (UnsatisfiedLinkError expected) {
            unregistered = true;
        }
        EngineRenderer.nativeOnPause();
        frames(1);
        List<String> paused = EngineAudio.take();
        if (!made.equals(wanted)) {
            Checks.fail("host calls " + made + ", wanted " + wanted);
        }
        if (!unregistered) {
            Checks.fail("nativeKeyBack(int) reached the library");
        }
        if (!paused.containsAll(Arrays.asList("musicVolume(0)", "effectsVolume(0)"))) {
            Checks.fail("the pause gave " + paused);
        }
        Checks.end("wrong signature");
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            EngineRenderer.nativeRender(1.0f / 60.0f);
        }
    }
}
