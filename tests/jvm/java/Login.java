package com.brambly.game.sdklibrary.login;

import static test.Probe.note;

class LoginSdk {
    static String getWrenLoftPlayerID() { return "17"; }
    static boolean isThirdLogin() { return true; }
    static String getLoginUid() { return "歌🎵"; }
    static int getLoginType() { return 1; }

    static void saveWrenLoftPlayerInfo(String document) { note(document); }
    static void thirdLogin(int provider) { note(provider); }
    static void thirdLogout(int provider) { note(provider); }
    static void thirdDeleteAccount(int provider) { note(provider); }
}
