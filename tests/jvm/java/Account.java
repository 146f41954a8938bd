package cn.tonvale.toolkit;

import static test.Probe.note;

class WrenloftClientLibrary {
    static native void onInitDataSuccess();
    static native void onInitDataFail();
    static native void onSavePlayerInfoSuccess();
    static native void onSavePlayerInfoFail();
    static native void onLoginServerSuccess(String document);
    static native void onLoginServerFail();
    static native void onLogoutServerSuccess(String document);
    static native void onLogoutServerFail();
    static native void onDeleteAccountSuccess();
    static native void onDeleteAccountFail();

    static void logOutWithoutDocument() { onLogoutServerSuccess(null); }

    static void initData() { note(); }
    static void handleOldData(String player, boolean isLoggedIn, String uid, int type) {
        note(player, isLoggedIn, uid, type);
    }
}
