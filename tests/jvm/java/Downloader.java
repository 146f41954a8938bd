package cn.tonvale.platform;

import java.util.List;

class Downloader {
    static native String[] getRequestHeaders();
    static native void trackMultiEvent(String event, String names, String values);

    static List<String> askForHeaders() { return List.of(getRequestHeaders()); }
}
