package org.tinselfit.engine;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The host's own preferences, which hold the game's store on the phone: bool and float values by
 * key, each get with a default. As the phone's do, the stand-in holds a set in memory and puts it
 * in its file only at a flush. It writes down every set and flush as "setFloat(KEY,V)",
 * "setBool(KEY,V)", "flush()".
 */
public final class EnginePreferences {
    private static final Map<String, Object> values = new HashMap<>();
    private static final Map<String, Object> file = new HashMap<>();
    private static final List<String> changes = new ArrayList<>();
    private static boolean failNextSet = false;
    private static boolean failingSets = false;
    private static boolean failingFlushes = false;

    private EnginePreferences() {}

    public static synchronized boolean getBool(String key, boolean fallback) {
        Object value = values.get(key);
        return value instanceof Boolean ? (Boolean) value : fallback;
    }

    public static synchronized float getFloat(String key, float fallback) {
        Object value = values.get(key);
        return value instanceof Float ? (Float) value : fallback;
    }

    public static synchronized void setBool(String key, boolean value) {
        failIfAsked(key);
        values.put(key, value);
        changes.add("setBool(" + key + "," + value + ")");
    }

    public static synchronized void setFloat(String key, float value) {
        failIfAsked(key);
        values.put(key, value);
        changes.add("setFloat(" + key + "," + value + ")");
    }

    public static synchronized void flush() {
        if (failingFlushes) {
            throw new IllegalStateException("the host's preferences failed to flush");
        }
        file.putAll(values);
        changes.add("flush()");
    }

    /** The next set throws and keeps nothing, as a broken host's would. */
    public static synchronized void failNextSet() {
        failNextSet = true;
    }

    /** From now on every set throws and keeps nothing, until called again with false. */
    public static synchronized void failSets(boolean failing) {
        failingSets = failing;
    }

    /** From now on every flush throws and writes nothing, until called again with false. */
    public static synchronized void failFlushes(boolean failing) {
        failingFlushes = failing;
    }

    private static void failIfAsked(String key) {
        if (failNextSet || failingSets) {
            failNextSet = false;
            throw new IllegalStateException("the host's preferences failed to set " + key);
        }
    }

    /** The value as held in memory, or null; for the driver's checks. */
    public static synchronized Object peek(String key) {
        return values.get(key);
    }

    /** The value as the file holds it, or null; for the driver's checks. */
    public static synchronized Object peekFile(String key) {
        return file.get(key);
    }

    /**
     * Writes a value as the host's own code does, into memory and the file, without it being
     * noted as a change.
     */
    public static synchronized void putAsHost(String key, Object value) {
        values.put(key, value);
        file.put(key, value);
    }

    /** The sets and flushes since the last take, oldest first. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(changes);
        changes.clear();
        return taken;
    }
}
