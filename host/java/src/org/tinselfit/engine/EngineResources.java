package org.tinselfit.engine;

import java.io.IOException;
import java.io.InputStream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/**
 * The game's pictures, sounds and particle descriptions as the app's package holds them (an
 * Android app's assets), by their names relative to the pack ("button.mp3",
 * "santasnowpartical.plist"). The library calls {@link #read} on its drawing thread when no
 * resource folder was given to nativeSetFolders. The stand-in serves them from a zip file of the
 * pack, as a package holds its assets; an app reads its AssetManager instead.
 */
public final class EngineResources {
    private static ZipFile pack;

    private EngineResources() {}

    /** The stand-in's own set-up, before nativeInit: the zip file the resources come from. */
    public static synchronized void usePack(String zipFile) throws IOException {
        pack = new ZipFile(zipFile);
    }

    /**
     * At most {@code most} bytes from the start of the resource {@code name} (fewer when it is
     * shorter; an empty array for {@code most} 0 says that it is there), or null when the package
     * holds no resource of that name or it cannot be read.
     */
    public static synchronized byte[] read(String name, int most) {
        if (pack == null) {
            return null;
        }
        ZipEntry entry = pack.getEntry(name);
        if (entry == null || entry.isDirectory()) {
            return null;
        }
        try (InputStream in = pack.getInputStream(entry)) {
            return in.readNBytes(most);
        } catch (IOException e) {
            return null;
        }
    }
}
