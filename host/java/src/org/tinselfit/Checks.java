package org.tinselfit;

/**
 * A driver's checks: each printed as it is made, "ok ..." or "FAIL ...", the failures counted,
 * and the tally printed at the end.
 */
final class Checks {
    private static int failures = 0;

    private Checks() {}

    static void pass(String what) {
        System.out.println("ok " + what);
    }

    static void fail(String what) {
        ++failures;
        System.out.println("FAIL " + what);
    }

    /** Prints the tally under the driver's name, and ends the JVM with 1 when a check failed. */
    static void end(String driver) {
        if (failures > 0) {
            System.out.println(driver + ": " + failures + " checks failed");
            System.exit(1);
        }
        System.out.println(driver + ": all checks passed");
    }
}
