package com.qalmet.test;

import java.util.Arrays;

/** Notes which methods the library called. */
public final class Calls {
    private static final StringBuilder calls = new StringBuilder();

    /** Notes the method that calls this one. */
    public static synchronized void note(Object... arguments) {
        calls.append(new Throwable().getStackTrace()[1].getMethodName()).append(Arrays.toString(arguments));
    }

    static synchronized String take() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    static int countThreads() {
        return Thread.activeCount();
    }
}
