package org.tinselfit;

/** The sharing bridge, and the owner of the library's view-scaling and ad callbacks. */
public final class AndroidJNI {
    private AndroidJNI() {}

    public static void SaveImageAndroidJNI(String fileName) {
        HostCalls.record("AndroidJNI", "SaveImageAndroidJNI", fileName);
    }

    /** The percentage of the screen height the game may use beside the advertising bar. */
    public static native void ScaleMyView(String percentage);

    public static native void saveShareCallback();

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
