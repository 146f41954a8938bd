package test;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** Loads the native library and keeps what the other classes were asked. */
public class Probe {
    private static List<String> calls = new ArrayList<>();

    static {
        System.loadLibrary("tonvale");
    }

    /** Notes the calling method with these arguments. */
    public static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
    }

    static List<String> takeCalls() {
        List<String> taken = calls;
        calls = new ArrayList<>();
        return taken;
    }

    static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    static String loneSurrogates() { return "\udc00!\ud800"; }
    static double sum(long a, float b, double c) { return c + a + b; }
    static List<String> nullList() { return null; }
}
