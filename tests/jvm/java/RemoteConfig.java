package cn.tonvale.toolkit;

/** Answers some keys; "missing" has no getLong, so a read of it would fail the signature, and null is a null. */
class RemoteConfigLibrary {
    static String getString(String key) { return key.equals("null") ? null : "remote " + key; }
    static boolean getBoolean(String key) { return key.equals("on"); }
    static long getLong(String key) { return (1L << 40) + key.length(); }
    static double getDouble(String key) { return 2.75; }
}
