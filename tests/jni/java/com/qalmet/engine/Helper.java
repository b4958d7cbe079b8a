package com.qalmet.engine;

import static com.qalmet.test.Calls.note;

public final class Helper {
    public static String writablePath;

    static String getWritablePath() { return writablePath; }

    static int[] getSafeInsets() {
        note();
        return new int[] {10, 20, 30, 40};
    }
}
