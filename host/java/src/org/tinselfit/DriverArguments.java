package org.tinselfit;

import java.util.Arrays;

/**
 * A driver's command line: the library, the resource folder and the writable folder, then the
 * driver's own arguments. Reading it loads the library; a missing argument prints the driver's
 * usage and ends the JVM with 2.
 */
final class DriverArguments {
    private static final int COMMON = 3;

    private final String[] values;
    private final String usage;

    private DriverArguments(String[] values, String usage) {
        this.values = values;
        this.usage = usage;
    }

    /** Reads the command line and loads the library it names. */
    static DriverArguments load(String[] args, String usage) {
        DriverArguments arguments = new DriverArguments(args, usage);
        if (args.length < COMMON) {
            arguments.endWithUsage();
        }
        System.load(args[0]);
        return arguments;
    }

    String resources() {
        return values[1];
    }

    String writable() {
        return values[2];
    }

    /** The driver's own argument at {@code index}, 0 the first after the writable folder. */
    String own(int index) {
        if (COMMON + index >= values.length) {
            endWithUsage();
        }
        return values[COMMON + index];
    }

    /** Whether the driver's own arguments hold {@code flag}. */
    boolean has(String flag) {
        return Arrays.asList(values).subList(COMMON, values.length).contains(flag);
    }

    private void endWithUsage() {
        System.out.println("usage: " + usage);
        System.exit(2);
    }
}
