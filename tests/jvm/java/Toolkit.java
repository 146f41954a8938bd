package cn.tonvale.toolkit;

import static test.Probe.note;

import java.util.List;
import java.util.stream.IntStream;

/** Lacks getSongList and useRemoteSongList on purpose. */
class FunctionLibrary {
    static native void addGoldNum(int amount);
    static void credit(int amount) { addGoldNum(amount); }

    static boolean isGDPRCountry() { return true; }
    static int getGmtTimeZone() { return -18000; }
    static String getChannel() { return "é Песня 歌 🎵"; }
    static String getCurVersionName() { return null; }
    static String getCurrentCountry() { throw new IllegalStateException(); }
    static List<String> getCDNParamList() { return IntStream.range(0, 100).mapToObj(i -> "X-" + i + ": ü").toList(); }
    static void doSendEmail(int kind, String text) { note(kind, text); }
    static boolean copyToPhoto(String path, String name) { return false; }
    static boolean copyToPhoto(String path, String name, boolean flag) {
        note(path, name, flag);
        return true;
    }
}

class DeviceLibrary {
    static long getTotalMemory() { return (1L << 32) + 4096; }
}

class FirebaseAnalyticsLibrary {
    static void trackMultiEvent(String event, String names, String values) { note(event, names, values); }
    static void setUserProperty(String name, String value) { note(name, value); }
}

class ThinkingAnalyticsLibrary {
    static native String getAbTestVersion();
}

class AdmobLibrary {
    static native void onInterstitialClosed();

    static void initializeMobileAdsUIThread() {}
    static float getBannerHeight() { return 50.5f; }
    static void setBannerVisible(boolean visible) { note(visible); }
    static void setIsShowAppOpenAds(boolean allow) { note(allow); }
    static void doShowFullAd(String placement) {
        note(placement);
        onInterstitialClosed();
    }
}

class SocialShareLibrary {
    static native void onShareError(String message);

    static boolean getNetType() { return true; }
    static void facebookShare(String a, String b, String c, String d) { note(a, b, c, d); }
}
